/*
 * A picture made from a file reads only its size at first, and decodes the pixels when they are
 * first asked for. Decoded pixels are kept with their colours multiplied by alpha, and the mask
 * patches are cut from them, also once. Saving goes the other way: the encoder writes into memory,
 * and the file is replaced only when that has succeeded. The collection keeps one picture for each
 * path and can exchange its contents on a reload.
 */
#include "platform/display/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "platform/error.h"
#include "platform/resources.h"
#include "platform/storage/disk.h"

namespace zelkor {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void throwUnreadable(const std::string& file, const std::error_code& why) {
    throw Error(fmt::format("can't read the picture {}: {}", file, why.message()));
}

Vec2 readPngSize(const std::string& file) {
    // The signature and the start of the header chunk; the width and the height follow, big-endian.
    constexpr std::string_view START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    std::array<char, START.size()> start{};
    std::array<std::uint32_t, 2> size{};
    std::error_code error;
    const FileHandle stream = openPlainFile(file, MAX_PICTURE_BYTES, error);
    if (!stream.isOpen()) throwUnreadable(file, error);
    // Reading at fixed offsets needs no file position: 16 bytes of start, then 8 of size. A file
    // that ends sooner gives a short count and is refused.
    const bool isRead = ::pread(stream.get(), start.data(), sizeof start, 0) == ssize_t{sizeof start} &&
                        ::pread(stream.get(), size.data(), sizeof size, sizeof start) == ssize_t{sizeof size};
    if (!isRead || !std::ranges::equal(start, START)) throwUnreadable(file, FileError::UNDECODABLE);
    // The bytes 00 00 01 00 mean 256 on any machine; the swap does nothing where the processor is
    // big-endian already.
    return {SDL_SwapBE32(size[0]), SDL_SwapBE32(size[1])};
}

// What an encoder writes, kept in memory, so that the file can be put in place as a whole.
std::optional<std::string> encoded(const std::function<int(SDL_RWops*)>& encode) {
    struct Buffer {
        std::string bytes;
        std::size_t position = 0;
    };
    // Declared before the stream that points to it, so it is destroyed after it.
    Buffer buffer;
    // SDL_FreeRW frees the structure alone and doesn't call `close`, so there is nothing else for
    // the handler below to release.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> stream(SDL_AllocRW(), SDL_FreeRW);
    if (!stream) return std::nullopt;
    stream->hidden.unknown.data1 = &buffer;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return std::ssize(static_cast<Buffer*>(self->hidden.unknown.data1)->bytes);
    };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        Buffer& to = *static_cast<Buffer*>(self->hidden.unknown.data1);
        Sint64 from = 0;
        if (whence == RW_SEEK_CUR) from = static_cast<Sint64>(to.position);
        if (whence == RW_SEEK_END) from = std::ssize(to.bytes);
        // A seek before the start fails and leaves the position alone. One past the end is
        // allowed, and the next write fills the gap with zeros.
        if (from + offset < 0) return -1;
        to.position = static_cast<std::size_t>(from + offset);
        return from + offset;
    };
    stream->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) -> std::size_t {
        Buffer& to = *static_cast<Buffer*>(self->hidden.unknown.data1);
        const std::size_t length = size * count;
        // Grows only by what sticks out, as an encoder may go back and overwrite. With 10 bytes
        // held, 4 written at position 8 make 12, and the last 2 old ones are replaced.
        if (to.bytes.size() < to.position + length) to.bytes.resize(to.position + length);
        to.bytes.replace(to.position, length, static_cast<const char*>(data), length);
        to.position += length;
        // SDL expects the number of objects written here, not of bytes.
        return count;
    };
    stream->close = [](SDL_RWops*) { return 0; };
    if (encode(stream.get()) != 0) return std::nullopt;
    return std::move(buffer.bytes);
}

// Joins neighbouring pixels of equal brightness in one row. White pixels at x 1 and 2 between
// black ones give a single run from 1 to 3.
std::vector<MaskPatch> brightRuns(const Bitmap& bitmap, int row) {
    std::vector<MaskPatch> runs;
    for (int x = 0; x < bitmap.width; ++x) {
        const Pixel pixel = bitmap.at(x, row);
        // As loaded colours are already multiplied by alpha, a transparent pixel counts as dark:
        // white at alpha 128 gives 128/255, about a half.
        const double brightness = (pixel.r + pixel.g + pixel.b) / (3 * 255.0);
        // Black leaves no patch, so whatever no patch covers is dark.
        if (brightness == 0) continue;
        if (!runs.empty() && runs.back().box.right == x && runs.back().brightness == brightness) {
            runs.back().box.right += 1;
        } else {
            runs.push_back({{x + 0.0, row + 0.0, x + 1.0, row + 1.0}, brightness});
        }
    }
    return runs;
}

std::vector<MaskPatch> cutIntoPatches(const Bitmap& bitmap) {
    std::vector<MaskPatch> patches;
    for (int row = 0; row < bitmap.height; ++row) {
        for (const MaskPatch& run : brightRuns(bitmap, row)) {
            // A run extends a patch only if that patch reaches down to this very row with the same
            // sides and brightness. A plain white rectangle thus ends as one patch, however many
            // rows it has, and patches never overlap.
            const auto above = std::ranges::find_if(patches, [&run](const MaskPatch& patch) {
                return patch.box.bottom == run.box.top && patch.box.left == run.box.left &&
                       patch.box.right == run.box.right && patch.brightness == run.brightness;
            });
            if (above == patches.end()) {
                patches.push_back(run);
            } else {
                above->box.bottom = run.box.bottom;
            }
        }
    }
    return patches;
}

}  // namespace

Bitmap loadBitmap(const std::string& file) {
    std::error_code error;
    const std::optional<std::string> bytes = readPlainFile(file, MAX_PICTURE_BYTES, error);
    if (!bytes) throwUnreadable(file, error);
    // The 1 has SDL_image close the stream itself, even on failure. The stream reads straight from
    // `bytes`, which must outlive the decoding.
    Surface rgba(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1), SDL_FreeSurface);
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The converted surface is made before `reset` frees the old one. If the conversion fails
        // the result is null, which the next check reports.
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) throwUnreadable(file, FileError::UNDECODABLE);

    Bitmap bitmap(rgba->w, rgba->h);
    // The formats are equal, so this only copies, but row by row: a surface may pad its rows, so
    // one block copy would not do.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), bitmap.bytesPerRow());
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest value instead of down: 200 at alpha 128 becomes 100.
        const auto scaled = [&pixel](int value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return bitmap;
}

std::optional<std::string> encodeBitmap(const Bitmap& bitmap, PictureFormat format) {
    constexpr int JPEG_QUALITY = 90;
    // The surface only lends the pixels to the encoder.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.bytesPerRow(), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) return std::nullopt;
    return encoded([&surface, format](SDL_RWops* stream) {
        // The 0 leaves the stream open, since `encoded` owns it and frees it.
        return format == PictureFormat::JPEG ? IMG_SaveJPG_RW(surface.get(), stream, 0, JPEG_QUALITY)
                                             : IMG_SavePNG_RW(surface.get(), stream, 0);
    });
}

PictureFormat formatOf(std::string_view file) {
    // The match is exact, so a name ending in ".JPG" or ".jpeg" is written as PNG.
    return file.ends_with(".jpg") ? PictureFormat::JPEG : PictureFormat::PNG;
}

bool saveBitmap(const Bitmap& bitmap, const std::string& file) {
    const std::optional<std::string> bytes = encodeBitmap(bitmap, formatOf(file));
    // `replaceFile` gives a result that is true on failure, hence the negation. It isn't called at
    // all if the encoding failed.
    return bytes && !replaceFile(file, *bytes);
}

// The size is read through the member, as the parameter has been moved from. `file_` must
// therefore stay declared before `size_`.
Picture::Picture(std::string file) : file_(std::move(file)), size_(readPngSize(file_)) {}

Picture::Picture(Bitmap bitmap) : size_(bitmap.width, bitmap.height), bitmap_(std::move(bitmap)) {}

const Bitmap& Picture::bitmap() const {
    // Damage beyond the header shows up here, not when the picture is made. A failed load throws
    // and stores nothing, so the next call tries again.
    if (!bitmap_) bitmap_ = loadBitmap(file_);
    return *bitmap_;
}

const std::vector<MaskPatch>& Picture::maskPatches() const {
    if (!maskPatches_) maskPatches_ = cutIntoPatches(bitmap());
    return *maskPatches_;
}

const Picture& Pictures::get(std::string_view path) {
    const auto found = pictures_.find(path);
    // The path is resolved and the header read only on a miss. If that throws, no entry is left
    // behind.
    return (found != pictures_.end() ? found : pictures_.emplace(path, resourcePath(path)).first)->second;
}

void Pictures::reload(const std::string& path) {
    // The new file is decoded in full before the map is touched, so a broken one throws and leaves
    // the old picture and the count as they were. An existing entry is assigned to in place, so
    // references to it see the new pixels.
    pictures_.insert_or_assign(path, Picture(loadBitmap(resourcePath(path))));
    ++reloadCount_;
}

}  // namespace zelkor
