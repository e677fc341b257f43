/*
 * Keeps a picture as one row-by-row list of pixels and reaches them through bounds-checked reads
 * and writes, so drawing may run over the edges. Rectangles and stamps are laid on by blending,
 * while mirroring, scaling and outlining build a new picture. Text grids become pictures by
 * looking each letter up in a legend, and sheets are put together by stamping.
 */
#include "paint/canvas.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace forge {
namespace {

// Clamps before converting, so 300 becomes 255 instead of wrapping round.
std::uint8_t toByte(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Rgba Canvas::at(int x, int y) const {
    return contains(x, y) ? pixels_[y * width_ + x] : palette::CLEAR;
}

void Canvas::set(int x, int y, Rgba color) {
    if (contains(x, y)) pixels_[y * width_ + x] = color;
}

void Canvas::blend(int x, int y, Rgba color) {
    // Also keeps the division below from being zero by zero when the pixel underneath is clear
    // too.
    if (color.a == 0) return;
    const Rgba under = at(x, y);
    const double alpha = color.a + under.a * (1 - color.a / 255.0);
    // Over a clear pixel the share is 1, so the new colour is taken whole. The mix blends the
    // alphas as well, which is why alpha is set again afterwards.
    Rgba result = mix(under, color, color.a / alpha);
    result.a = toByte(alpha);
    set(x, y, result);
}

// Blends, so a translucent colour tints what is there. A width or height of zero or less paints
// nothing.
void Canvas::fillRect(int left, int top, int width, int height, Rgba color) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) blend(x, y, color);
    }
}

void Canvas::stamp(const Canvas& picture, int left, int top) {
    for (int y = 0; y < picture.height_; ++y) {
        for (int x = 0; x < picture.width_; ++x) blend(left + x, top + y, picture.at(x, y));
    }
}

Canvas Canvas::mirrored() const {
    Canvas result(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) result.set(width_ - 1 - x, y, at(x, y));
    }
    return result;
}

Canvas Canvas::scaled(int factor) const {
    Canvas result(width_ * factor, height_ * factor);
    for (int y = 0; y < result.height_; ++y) {
        // Whole-number division repeats each pixel: at factor 3, columns 0 to 2 read column 0 and
        // 3 to 5 read column 1.
        for (int x = 0; x < result.width_; ++x) result.set(x, y, at(x / factor, y / factor));
    }
    return result;
}

Canvas Canvas::outlined(Rgba color) const {
    // Reads the original, not the result, or the line would go on growing from its own pixels.
    // Diagonal neighbours don't count, and art at the canvas edge gets no line beyond it.
    const auto solid = [this](int x, int y) { return at(x, y).a >= 128; };
    Canvas result = *this;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const bool touches = solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1);
            if (touches && !solid(x, y)) result.set(x, y, color);
        }
    }
    return result;
}

Rgba mix(Rgba from, Rgba to, double share) {
    const auto channel = [share](double a, double b) { return toByte(a + (b - a) * share); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Rgba withAlpha(Rgba color, double alpha) {
    // Replaces the old alpha instead of multiplying it: 0.45 gives 115.
    color.a = toByte(alpha * 255);
    return color;
}

Legend& Legend::with(char letter, Rgba color) {
    colors_[letter] = color;
    return *this;
}

Legend& Legend::with(std::string_view letters, const Ramp& shades) {
    // Throws if there are fewer letters than shades; extra letters are ignored.
    for (std::size_t i = 0; i < shades.size(); ++i) with(letters.at(i), shades[i]);
    return *this;
}

Rgba Legend::operator[](char letter) const {
    const auto found = colors_.find(letter);
    if (found == colors_.end()) throw std::runtime_error(fmt::format("no colour for the letter '{}'", letter));
    return found->second;
}

Canvas grid(std::string_view rows, const Legend& legend) {
    std::vector<std::string> lines;
    std::size_t width = 0;
    std::istringstream text{std::string(rows)};
    // Splits at any white space, so a space inside a row would start a new one. Rows shorter than
    // the widest stay clear on the right.
    for (std::string line; text >> line;) {
        width = std::max(width, line.size());
        lines.push_back(line);
    }
    Canvas result(static_cast<int>(width), static_cast<int>(lines.size()));
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < std::ssize(lines[y]); ++x) result.set(x, y, legend[lines[y][x]]);
    }
    return result;
}

Canvas sheet(const std::vector<Canvas>& frames, int columns, int rows) {
    if (std::ssize(frames) > std::ptrdiff_t{columns} * rows) throw std::runtime_error("more frames than cells");
    // An empty list throws here.
    const int width = frames.at(0).width();
    const int height = frames.at(0).height();
    Canvas result(width * columns, height * rows);
    for (int i = 0; i < std::ssize(frames); ++i) {
        if (frames[i].width() != width || frames[i].height() != height) {
            throw std::runtime_error("the frames of a sheet differ in size");
        }
        // With 4 columns, frame 5 goes to column 1 of row 1. Cells without a frame stay clear.
        result.stamp(frames[i], i % columns * width, i / columns * height);
    }
    return result;
}

}  // namespace forge
