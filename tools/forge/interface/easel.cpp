/*
 * Paints by asking, for each canvas pixel, whether the shape holds the matching point in the
 * view's own units. moved, turned and scaled return changed copies that paint on the same canvas.
 * Flat colours blend straight in; lit painting goes through a separate stencil, whose transparent
 * pixels show where the edges are and how they face the light.
 */
#include "interface/easel.h"

#include <algorithm>

#include "fonts/fonts.h"

namespace forge::ui {
namespace {

// About 1 on an edge that faces the light, -1 on one that faces away, and 0 well inside the shape.
double edgeLight(const Canvas& stencil, int x, int y) {
    constexpr int REACH = 2;
    constexpr double FULL_LIGHT = 3.3;
    double light = 0;
    for (int dy = -REACH; dy <= REACH; ++dy) {
        for (int dx = -REACH; dx <= REACH; ++dx) {
            // The zero offset would divide zero by zero, so the pixel at x, y must itself be
            // filled; lit passes only such pixels.
            if (stencil.at(x + dx, y + dy).a == 0)
                light += (dx * TOWARDS_LIGHT.x + dy * TOWARDS_LIGHT.y) / (dx * dx + dy * dy);
        }
    }
    return light / FULL_LIGHT;
}

Rgba shade(const Ramp& shades, double light) {
    constexpr double STEPS[] = {-1.15, -0.3, 0.1, 0.72};
    // The number of steps passed is the index: a light of 0.5 exceeds the first three and picks
    // shades[3].
    return shades[std::ranges::count_if(STEPS, [light](double step) { return light > step; })];
}

Canvas lit(const Canvas& stencil, const Ramp& shades) {
    constexpr double GLOSS = 0.7;
    std::vector<std::pair<int, int>> inside;
    for (int y = 0; y < stencil.height(); ++y) {
        for (int x = 0; x < stencil.width(); ++x) {
            if (stencil.at(x, y).a != 0) inside.emplace_back(x, y);
        }
    }
    Canvas result(stencil.width(), stencil.height());
    for (const auto& [x, y] : inside) {
        // Pixels were gathered row by row, so the first lies in the top row and the last in the
        // bottom one. Away from edges, shades[3] gives way to shades[2] about 43% of the way down,
        // where the gloss drops to 0.1.
        const int top = inside.front().second;
        const double depth = (y - top) / (inside.back().second - top + 1.0);
        result.set(x, y, shade(shades, edgeLight(stencil, x, y) + GLOSS * (0.57 - depth)));
    }
    return result;
}

}  // namespace

Easel::Easel(Canvas& canvas) : canvas_(&canvas), origin_{canvas.width() / 2.0, canvas.height() / 2.0} {}

Easel Easel::moved(double x, double y) const {
    Easel result = *this;
    // The offset is in this view's units, so order matters: scaled(0.5).moved(10, 0) shifts by 5
    // pixels, moved(10, 0).scaled(0.5) by 10.
    result.origin_ = origin_ + (Vec{x, y} * scale_).turned(turns_);
    return result;
}

Easel Easel::turned(double degrees) const {
    Easel result = *this;
    result.turns_ += degrees / 360;
    return result;
}

Easel Easel::scaled(double factor) const {
    Easel result = *this;
    result.scale_ *= factor;
    return result;
}

void Easel::flat(const Shape& shape, Rgba color) const {
    shaded(shape, [color](Vec) { return color; });
}

void Easel::shaded(const Shape& shape, const std::function<Rgba(Vec)>& colorAt) const {
    for (int y = 0; y < canvas_->height(); ++y) {
        for (int x = 0; x < canvas_->width(); ++x) {
            const Vec point = local(x, y);
            if (shape.contains(point)) canvas_->blend(x, y, colorAt(point));
        }
    }
}

void Easel::bevelled(const Shape& shape, const Ramp& shades) const {
    canvas_->stamp(lit(stencil(shape), shades), 0, 0);
}

void Easel::solid(const Shape& shape, const Ramp& shades) const {
    canvas_->stamp(lit(stencil(shape), shades).outlined(), 0, 0);
}

void Easel::write(std::string_view text, const Ramp& shades) const {
    const Canvas line = lettering(text, shades[4], shades[3]);
    canvas_->stamp(line, static_cast<int>(origin_.x) - line.width() / 2,
                   static_cast<int>(origin_.y) - line.height() / 2);
}

Vec Easel::local(int x, int y) const {
    // Keeps pixel centres off the edges of shapes, where rounding would differ from one machine to the next.
    constexpr Vec SAMPLE{0.50137, 0.50071};
    return ((Vec{x + SAMPLE.x, y + SAMPLE.y} - origin_) * (1 / scale_)).turned(-turns_);
}

Canvas Easel::stencil(const Shape& shape) const {
    // As large as the canvas, so that it stamps back at 0, 0, and separate, so that earlier paint
    // does not count as part of the shape.
    Canvas result(canvas_->width(), canvas_->height());
    Easel easel = *this;
    easel.canvas_ = &result;
    easel.flat(shape, palette::WHITE);
    return result;
}

}  // namespace forge::ui
