/*
 * Turns the stage into a draw list each frame, draws that into an off-screen texture and copies
 * it, scaled, into the middle of the window. Where SDL can blend as needed, pictures are kept as
 * textures and batches go out as geometry; otherwise the frame is rasterized on the processor and
 * uploaded whole. The list has to be built first, as it sets the frame's size, and new pictures
 * uploaded before batches that use them are submitted. Mouse positions are mapped back through the
 * same letterbox.
 */
#include "platform/display/renderer.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/display/drawList.h"
#include "platform/display/rasterizer.h"
#include "platform/display/stage.h"

namespace zelkor {
namespace {

// Beyond these, a sharper picture is not worth its time.
constexpr int MAX_PIXELS_PER_UNIT = 8;
constexpr int MAX_PIXELS_PER_UNIT_WITHOUT_CARD = 2;

struct Destroy {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

using Texture = std::unique_ptr<SDL_Texture, Destroy>;

// SDL reports failure by a null pointer. This turns it into an `Error` at once, so that the owners
// built from the result hold something real.
template <class T>
T* required(T* made) {
    if (!made) throw Error(fmt::format("can't draw: {}", SDL_GetError()));
    return made;
}

// For premultiplied colours. The target stays opaque.
SDL_BlendMode sdlBlendMode(BlendMode mode) {
    const auto sum = [](SDL_BlendFactor source, SDL_BlendFactor behind) {
        // The colours are added up by the given factors, while the factors zero and one for alpha
        // leave the target's own as it was.
        return SDL_ComposeCustomBlendMode(source, behind, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                          SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    };
    switch (mode) {
        case BlendMode::NORMAL: break;
        case BlendMode::ADD: return sum(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
        // The second factor lets the background through where the source is transparent: an opaque
        // 0.5 over 0.8 gives 0.4, and a source with no alpha leaves 0.8.
        case BlendMode::MULTIPLY: return sum(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case BlendMode::SCREEN: return sum(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
    }
    return sum(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

// Whether the OpenGL in use draws on the processor, as it does in most virtual machines.
bool isCardEmulated() {
    // Needs the context that creating the renderer makes current. Without one, SDL isn't drawing
    // by OpenGL and there is no name to ask for, so the answer is no.
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name && std::string_view(name).starts_with("llvmpipe");
}

// The largest rectangle of the screen's shape in the middle of a window.
SDL_Rect letterbox(const Box& screen, int width, int height) {
    // The tighter direction decides. A screen of 640 by 480 units in a window of 1920 by 1080 gets
    // a scale of 2.25, so 1440 by 1080 with bars of 240 at the sides. At least one pixel is kept
    // each way, as `windowToContent` divides by the result.
    const double scale = std::min(width / screen.width(), height / screen.height());
    const int shownWidth = std::max(1, static_cast<int>(std::lround(screen.width() * scale)));
    const int shownHeight = std::max(1, static_cast<int>(std::lround(screen.height() * scale)));
    return {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
}

}  // namespace

// A frame is drawn at the next whole number of pixels a unit and then scaled down smoothly, which keeps the art's
// pixels crisp and all of one size in a window of any size.
class Renderer::Output {
public:
    // Each member is worked out from those before it. Setting a composed blend mode is the test of
    // whether SDL's driver takes them, and the emulation check needs the renderer's context to
    // exist.
    explicit Output(SDL_Window& window)
        : renderer_(required(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC))),
          canBlend_(SDL_RenderTargetSupported(sdl()) &&
                    SDL_SetRenderDrawBlendMode(sdl(), sdlBlendMode(BlendMode::SCREEN)) == 0),
          mostPixelsPerUnit_(canBlend_ && !isCardEmulated() ? MAX_PIXELS_PER_UNIT : MAX_PIXELS_PER_UNIT_WITHOUT_CARD) {}

    void draw(Stage& stage) {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(sdl(), &width, &height);
        const Box& screen = stage.screen().bounds;
        const SDL_Rect shown = letterbox(screen, width, height);
        // Rounded up, so that the frame is shrunk and not enlarged unless the limit below steps
        // in: 1080 pixels for 480 units are 2.25 each, which makes 3, or 2 without a card.
        const int pixelsPerUnit = static_cast<int>(std::ceil(shown.h / screen.height()));

        list_.build(stage, std::min(pixelsPerUnit, mostPixelsPerUnit_));
        fitFrame();
        if (canBlend_) {
            uploadNew(stage.pictures());
            clear(frame_.get());
            for (const Batch& batch : list_.batches()) submit(batch);
        } else {
            fill(*frame_, rasterize(list_));
        }

        // Makes the window the target again and blackens all of it, which also gives the bars
        // their colour.
        clear(nullptr);
        SDL_RenderCopy(sdl(), frame_.get(), nullptr, &shown);
        SDL_RenderPresent(sdl());
    }

    // SDL keeps them where they can still be reached, and the renderer with the window.
    void abandon() {
        // Releasing leaves null pointers behind, so the destructors that run later have nothing to
        // hand to SDL.
        for (auto& [picture, texture] : textures_) static_cast<void>(texture.release());
        static_cast<void>(frame_.release());
        static_cast<void>(renderer_.release());
    }

private:
    SDL_Renderer* sdl() const { return renderer_.get(); }

    Texture makeTexture(SDL_TextureAccess access, int width, int height) const {
        // This format is red, green, blue, alpha in memory order on any machine, as in `Pixel`, so
        // bitmaps can be copied in unconverted.
        return Texture(required(SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_RGBA32, access, width, height)));
    }

    static void fill(SDL_Texture& texture, const Bitmap& bitmap) {
        SDL_UpdateTexture(&texture, nullptr, bitmap.pixels.data(), bitmap.bytesPerRow());
    }

    void fitFrame() {
        int width = 0;
        int height = 0;
        // With no frame yet the size stays 0 by 0, which differs from the list's and so gets the
        // first one made.
        if (frame_) SDL_QueryTexture(frame_.get(), nullptr, nullptr, &width, &height);
        if (width == list_.width() && height == list_.height()) return;
        frame_ = makeTexture(canBlend_ ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STREAMING, list_.width(),
                             list_.height());
        SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeLinear);
    }

    // All pictures and not just those in view, so that a preloaded one is ready when it is first shown.
    void uploadNew(const Pictures& pictures) {
        // Textures are found by the picture's address, which says nothing of whether its pixels
        // have changed, so a reload drops them all.
        if (std::exchange(reloadCount_, pictures.reloadCount()) != pictures.reloadCount()) textures_.clear();
        // Pictures are added but not removed, so equal counts mean that each has its texture. This
        // spares most frames the walk below.
        if (textures_.size() == pictures.all().size()) return;
        for (const auto& [path, picture] : pictures.all()) {
            if (textures_.contains(&picture)) continue;
            const Bitmap& bitmap = picture.bitmap();
            fill(*(textures_[&picture] = makeTexture(SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height)), bitmap);
        }
    }

    void clear(SDL_Texture* target) {
        SDL_SetRenderTarget(sdl(), target);
        SDL_SetRenderDrawColor(sdl(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(sdl());
    }

    void setFilter(SDL_Texture& texture, Filter filter) {
        const SDL_ScaleMode wanted = filter == Filter::LINEAR ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
        SDL_ScaleMode present = wanted;
        SDL_GetTextureScaleMode(&texture, &present);
        if (present == wanted) return;
        // The change would reach draw calls that are still queued.
        SDL_RenderFlush(sdl());
        SDL_SetTextureScaleMode(&texture, wanted);
    }

    void submit(const Batch& batch) {
        const Material& material = batch.material;
        // Throws if the picture has no texture, so `uploadNew` must have run, and the picture must
        // be one of the stage's.
        SDL_Texture* texture = material.picture ? textures_.at(material.picture).get() : nullptr;
        if (texture) {
            setFilter(*texture, material.filter);
            // SDL takes the blend mode from the texture if there is one, and from the renderer if
            // not.
            SDL_SetTextureBlendMode(texture, sdlBlendMode(material.blendMode));
        } else {
            SDL_SetRenderDrawBlendMode(sdl(), sdlBlendMode(material.blendMode));
        }

        static_assert(sizeof(Pixel) == sizeof(SDL_Color));
        constexpr int STRIDE = sizeof(Vertex);
        // The vertices are read in place, each field from its address in the first one and then a
        // stride apart, so the batch must not be empty. Without indices, every three in a row make
        // a triangle.
        const Vertex& first = batch.vertices.front();
        SDL_RenderGeometryRaw(sdl(), texture, &first.x, STRIDE, reinterpret_cast<const SDL_Color*>(&first.color),
                              STRIDE, &first.u, STRIDE, static_cast<int>(batch.vertices.size()), nullptr, 0, 0);
    }

    // Declared before the textures and thus destroyed after them. SDL frees a renderer's textures
    // along with it, so the other order would free them twice.
    std::unique_ptr<SDL_Renderer, Destroy> renderer_;
    bool canBlend_;  // SDL's own software drawing lacks the blend modes
    int mostPixelsPerUnit_;
    DrawList list_;
    Texture frame_;
    std::unordered_map<const Picture*, Texture> textures_;
    int reloadCount_ = 0;
};

Renderer::Renderer(Stage& stage, SDL_Window& window)
    : stage_(stage), window_(window), output_(std::make_unique<Output>(window)) {}

Renderer::~Renderer() = default;

void Renderer::draw() {
    output_->draw(stage_);
}

void Renderer::abandon() {
    output_->abandon();
}

Vec2 Renderer::windowToContent(Vec2 point) const {
    int width = 0;
    int height = 0;
    // The window's size and not the renderer's output size, which can have more pixels on a dense
    // display: mouse events count in the former. A point on the bars gives a position outside the
    // screen's bounds.
    SDL_GetWindowSize(&window_, &width, &height);
    const Box& screen = stage_.screen().bounds;
    const SDL_Rect shown = letterbox(screen, width, height);
    return {screen.left + (point.x - shown.x) * screen.width() / shown.w,
            screen.top + (point.y - shown.y) * screen.height() / shown.h};
}

}  // namespace zelkor
