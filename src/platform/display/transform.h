// Affine maps from one node's coordinates to another's.
#pragma once

#include <array>

#include "platform/geometry.h"

namespace zelkor {

struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static constexpr Transform scaleThenMove(Vec2 scale, Vec2 move) { return {{scale.x, 0}, {0, scale.y}, move}; }

    constexpr Vec2 applyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + applyToDirection(point); }
    // The upright box around the mapped one.
    Box apply(const Box& box) const;

    // A map that flattens everything onto a line has no inverse, and answers one that maps everything to (0, 0).
    Transform inverse() const;
    constexpr bool isFlat() const { return determinant() == 0; }
    constexpr double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.applyToDirection(inner.xAxis), outer.applyToDirection(inner.yAxis), outer.apply(inner.origin)};
    }
};

constexpr Box centeredBox(Vec2 size) {
    return {-size.x / 2, -size.y / 2, size.x / 2, size.y / 2};
}

// Clockwise from the top left.
constexpr std::array<Vec2, 4> corners(const Box& box) {
    return {{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
}

// Boxes that only share an edge do not overlap.
constexpr bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Box boxAround(const Box& a, const Box& b);

}  // namespace zelkor
