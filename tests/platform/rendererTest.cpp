/*
 * Compares what the renderer puts into an SDL window with what the software rasterizer makes of
 * the same stage, and checks that a reloaded picture replaces its old pixels. The suite runs once
 * for each video driver given at the end. The fixture starts SDL with that driver, the tests fill
 * the stage, draw through a Renderer and read the pixels back from the window's SDL renderer.
 */
#include "platform/display/renderer.h"

#include <SDL.h>
#include <sanitizer/lsan_interface.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/display/image.h"
#include "support/pictureTest.h"

namespace zelkor {
namespace {

using Window = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

// By video driver: "offscreen" draws with OpenGL where the machine has it, and "dummy" never does.
class RendererTest : public PictureTest, public testing::WithParamInterface<const char*> {
protected:
    static constexpr int BAR = 50;  // pixels of letterbox above and below

    RendererTest() {
        // SDL picks its driver during SDL_Init, so the variable has to be set before it.
        setenv("SDL_VIDEODRIVER", GetParam(), 1);
        EXPECT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    ~RendererTest() override {
        // SDL is shut down before the variable goes, and the next test begins without it.
        SDL_Quit();
        unsetenv("SDL_VIDEODRIVER");
    }

    // Every blend mode over a coloured ground, with one picture drawn through both filters.
    void fillStage() {
        // The ground covers 0 to 200 by 50 to 150, so everything added below blends with its
        // colour and not with an empty stage.
        addAt<Rect>(*g_stage, {100, 100}, Vec2{200, 100}, Color{160, 120, 80});
        const std::string file = makePicture(2, {{255, 128, 0, 128}, {0, 64, 255, 200}});
        double x = 0;
        for (const BlendMode mode : {BlendMode::NORMAL, BlendMode::ADD, BlendMode::MULTIPLY, BlendMode::SCREEN}) {
            x += 40;
            addAt<Rect>(*g_stage, {x, 60}, Vec2{20, 10}, Color{40, 200, 90, 100}).blendMode = mode;
            for (const Filter filter : {Filter::NEAREST, Filter::LINEAR}) {
                auto& image = addAt<Image>(*g_stage, {x, filter == Filter::NEAREST ? 90 : 120}, file);
                // Two pixels scaled by 15 make 30, less than the 40 between columns and equal to
                // the 30 between the two rows, so no picture covers another.
                image.setScale(15);
                image.fillColor = {255, 200, 255};
                image.blendMode = mode;
                image.filter = filter;
            }
        }
    }

#ifdef __SANITIZE_ADDRESS__
    // OpenGL drivers do not free all that they allocate.
    __lsan::ScopedDisabler driverLeaks;
#endif
};

TEST_P(RendererTest, TheWindowShowsWhatACaptureDoesBetweenItsBars) {
    restart("ipad");
    fillStage();
    DrawList list;
    list.build(*g_stage, 1);
    const Bitmap expected = rasterize(list);

    // As wide as the capture and 50 pixels taller at each end, so the content is shown at its own
    // size and can be compared pixel by pixel.
    Bitmap shown(expected.width, expected.height + 2 * BAR);
    const Window window(SDL_CreateWindow("", 0, 0, shown.width, shown.height, 0), SDL_DestroyWindow);
    ASSERT_TRUE(window) << SDL_GetError();
    // Declared after the window, and so destroyed before it.
    Renderer renderer(*g_stage, *window);
    renderer.draw();
    ASSERT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(window.get()), nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(),
                                   shown.bytesPerRow()),
              0);

    int worst = 0;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            const Pixel a = expected.at(x, y);
            // Row 0 of the capture is row 50 of the window, just below the upper bar.
            const Pixel b = shown.at(x, y + BAR);
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    // The largest difference in any colour channel may be 3 of 255, which leaves room for the
    // rounding of different blending code.
    EXPECT_LE(worst, 3);
    // The first window row below the bar is the top of the content.
    EXPECT_EQ(renderer.windowToContent({0, BAR}), Vec2(screen().bounds.left, screen().bounds.top));
}

TEST_P(RendererTest, AReloadedPictureShowsItsNewPixels) {
    const std::string file = makePicture(1, {{255, 0, 0}});
    // One pixel scaled by 1000 covers the whole window, so its middle is sure to show the picture.
    addAt<Image>(*g_stage, screen().contentCenter(), file).setScale(1000);
    const Window window(SDL_CreateWindow("", 0, 0, 160, 90, 0), SDL_DestroyWindow);
    ASSERT_TRUE(window) << SDL_GetError();
    Renderer renderer(*g_stage, *window);
    renderer.draw();

    Bitmap changed(1, 1);
    changed.at(0, 0) = {0, 255, 0};
    ASSERT_TRUE(saveBitmap(changed, file));
    // The file keeps its name, so the reload is what says that its pixels are new; the next draw
    // must not show the red ones again.
    g_stage->pictures().reload(file);
    renderer.draw();
    Pixel shown;
    const SDL_Rect middle{80, 45, 1, 1};
    SDL_RenderReadPixels(SDL_GetRenderer(window.get()), &middle, SDL_PIXELFORMAT_RGBA32, &shown, sizeof shown);
    EXPECT_GT(shown.g, shown.r);
}

INSTANTIATE_TEST_SUITE_P(Drivers, RendererTest, testing::Values("offscreen", "dummy"));

}  // namespace
}  // namespace zelkor
