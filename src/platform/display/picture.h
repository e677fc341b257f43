// The picture files in use. A picture's size is read at once, its pixels only when something is drawn.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace zelkor {

// Red, green and blue are premultiplied by alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr bool operator==(const Pixel&) const = default;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // row by row

    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(indexOf(0, rows)) {}

    Pixel& at(int x, int y) { return pixels[indexOf(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels[indexOf(x, y)]; }
    int bytesPerRow() const { return width * static_cast<int>(sizeof(Pixel)); }

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

// Far above the largest that the game ships, 103 KiB, so that only what can't be one of its pictures is refused.
constexpr std::uintmax_t MAX_PICTURE_BYTES = 16 * 1024 * 1024;

// A missing or broken file, anything but a plain file, or one too large, is an `Error` that names it and the reason.
Bitmap loadBitmap(const std::string& file);

enum class PictureFormat { PNG, JPEG };

// A JPEG when the name ends in ".jpg", else a PNG.
PictureFormat formatOf(std::string_view file);
// The file's bytes, or nothing if it could not be encoded.
std::optional<std::string> encodeBitmap(const Bitmap& bitmap, PictureFormat format);
// In place of what stands there, which is never written through. Answers whether it was written.
bool saveBitmap(const Bitmap& bitmap, const std::string& file);

// A rectangle of a mask's pixels that are all equally bright.
struct MaskPatch {
    Box box;
    double brightness = 1;
};

class Picture {
public:
    // A missing file, or one that is no PNG, is an `Error` that names it.
    explicit Picture(std::string file);
    explicit Picture(Bitmap bitmap);

    Vec2 size() const { return size_; }
    const Bitmap& bitmap() const;
    // What its pixels take up, once they have been decoded.
    std::size_t decodedBytes() const { return bitmap_ ? bitmap_->pixels.capacity() * sizeof(Pixel) : 0; }
    // All of the picture that is not black.
    const std::vector<MaskPatch>& maskPatches() const;

private:
    std::string file_;
    Vec2 size_;
    mutable std::optional<Bitmap> bitmap_;
    mutable std::optional<std::vector<MaskPatch>> maskPatches_;
};

class Pictures {
public:
    using ByPath = std::map<std::string, Picture, std::less<>>;

    // `path` names a resource, or is absolute. The picture stays where it is for as long as this object lives.
    const Picture& get(std::string_view path);
    // Reads a PNG or JPEG that was written while the application ran. It takes the place of the earlier one.
    void reload(const std::string& path);
    int reloadCount() const { return reloadCount_; }
    const ByPath& all() const { return pictures_; }

private:
    ByPath pictures_;
    int reloadCount_ = 0;
};

}  // namespace zelkor
