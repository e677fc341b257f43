/*
 * Builds shapes out of convex outlines centred on the origin. `paint` sets the fill's ink and
 * leaves the rest to `paintShape`; a rectangle then changes the ink to lay its stroke over the
 * fill, and a circle is a fully rounded square.
 */
#include "platform/display/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/painter.h"

namespace zelkor {
namespace {

constexpr int CORNER_SEGMENTS = 12;

// Clockwise. A rounded outline has the same number of points whatever its size, even with a radius of 0.
std::vector<Vec2> roundedOutline(Vec2 size, double radius) {
    // Cut to half the shorter side: a radius of 30 on 100 by 40 becomes 20. A negative one, as a
    // wide stroke can ask for on its inner side, becomes 0.
    radius = std::max(0.0, std::min({radius, size.x / 2, size.y / 2}));
    std::vector<Vec2> points;
    double startAngle = std::numbers::pi;
    // Shrinking the box by the radius on each side gives the centres of the four arcs. Each arc is
    // a quarter turn that starts where the last one ended, with 13 points.
    for (const Vec2 center : corners(centeredBox(size - Vec2{radius, radius} * 2))) {
        for (int i = 0; i <= CORNER_SEGMENTS; ++i) {
            const double angle = startAngle + std::numbers::pi / 2 * i / CORNER_SEGMENTS;
            points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
        startAngle += std::numbers::pi / 2;
    }
    return points;
}

// Fills the ring with one quad for each side, the last leading back to the first. Points are
// paired by index, so both outlines need equally many.
void fillBetween(Painter& painter, std::span<const Vec2> outer, std::span<const Vec2> inner) {
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        painter.fillConvex(std::array{outer[i], outer[next], inner[next], inner[i]});
    }
}

}  // namespace

void Shape::paint(Painter& painter) const {
    painter.setInk(fillColor, blendMode);
    paintShape(painter);
}

Rect::Rect(Vec2 size, Color color, double cornerRadius) : size_(size), cornerRadius_(cornerRadius) {
    fillColor = color;
}

void Rect::setStroke(double width, Color color) {
    strokeWidth_ = width;
    strokeColor_ = color;
}

Box Rect::localBounds() const {
    // The stroke straddles the edge, so half its width shows on each side: 100 wide with a stroke
    // of 4 reaches 104.
    return centeredBox(size_ + Vec2{strokeWidth_, strokeWidth_});
}

void Rect::paintShape(Painter& painter) const {
    const bool isRounded = cornerRadius_ > 0;
    if (isRounded) {
        painter.fillConvex(roundedOutline(size_, cornerRadius_));
    } else {
        painter.fillConvex(corners(centeredBox(size_)));
    }
    if (strokeWidth_ <= 0) return;

    painter.setInk(strokeColor_, blendMode);
    const Vec2 stroke{strokeWidth_, strokeWidth_};
    if (isRounded) {
        fillBetween(painter, roundedOutline(size_ + stroke, cornerRadius_ + strokeWidth_ / 2),
                    roundedOutline(size_ - stroke, cornerRadius_ - strokeWidth_ / 2));
    } else {
        fillBetween(painter, corners(centeredBox(size_ + stroke)), corners(centeredBox(size_ - stroke)));
    }
}

Circle::Circle(double radius, Color color) : radius_(radius) {
    fillColor = color;
}

Box Circle::localBounds() const {
    return centeredBox(Vec2{radius_, radius_} * 2);
}

void Circle::paintShape(Painter& painter) const {
    painter.fillConvex(roundedOutline(Vec2{radius_, radius_} * 2, radius_));
}

}  // namespace zelkor
