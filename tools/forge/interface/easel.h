// Paints shapes on a canvas as pixel art: hard edges, a dark outline and the shades of a ramp, lit from the upper left.
#pragma once

#include "interface/shape.h"
#include "paint/canvas.h"

namespace forge::ui {

// A view of a canvas with its own origin, turn and scale. The canvas must outlive it.
class Easel {
public:
    // The origin starts at the canvas's centre, and a unit is a pixel.
    explicit Easel(Canvas& canvas);

    Easel moved(double x, double y) const;
    Easel turned(double degrees) const;
    Easel scaled(double factor) const;

    void flat(const Shape& shape, Rgba color) const;
    void shaded(const Shape& shape, const std::function<Rgba(Vec)>& colorAt) const;
    void bevelled(const Shape& shape, const Ramp& shades) const;
    // Bevelled, inside an outline.
    void solid(const Shape& shape, const Ramp& shades) const;
    // A line of text in the game's typeface, centred on the origin; neither turned nor scaled.
    void write(std::string_view text, const Ramp& shades) const;

private:
    Vec local(int x, int y) const;
    Canvas stencil(const Shape& shape) const;

    Canvas* canvas_;
    Vec origin_;
    double turns_ = 0;
    double scale_ = 1;
};

}  // namespace forge::ui
