// A picture being painted, and the hand-drawn grids that are stamped on it.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "paint/palette.h"

namespace forge {

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Rgba fill = palette::CLEAR);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Rgba>& pixels() const { return pixels_; }
    bool operator==(const Canvas&) const = default;

    // Outside the canvas, reads are clear and writes are dropped.
    Rgba at(int x, int y) const;
    void set(int x, int y, Rgba color);
    void blend(int x, int y, Rgba color);

    void fillRect(int left, int top, int width, int height, Rgba color);
    void stamp(const Canvas& picture, int left, int top);

    Canvas mirrored() const;
    Canvas scaled(int factor) const;
    // The same size, with a one-pixel line around everything painted.
    Canvas outlined(Rgba color = palette::OUTLINE) const;

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

// `from` at 0, `to` at 1.
Rgba mix(Rgba from, Rgba to, double share);
Rgba withAlpha(Rgba color, double alpha);

// What the letters of a grid stand for. '.' is always clear and '#' the outline colour.
class Legend {
public:
    Legend& with(char letter, Rgba color);
    // Five letters, from the ramp's darkest shade to its lightest.
    Legend& with(std::string_view letters, const Ramp& shades);
    Rgba operator[](char letter) const;

private:
    std::map<char, Rgba> colors_{{'.', palette::CLEAR}, {'#', palette::OUTLINE}};
};

// Paints a hand-drawn grid: a row of letters to a line, with blank lines and indentation ignored.
Canvas grid(std::string_view rows, const Legend& legend);

// Lays equally sized frames out row by row on a sheet of that many cells.
Canvas sheet(const std::vector<Canvas>& frames, int columns, int rows);

}  // namespace forge
