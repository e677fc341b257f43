/*
 * Maps boxes through affine transforms, inverts those transforms and joins boxes.
 */
#include "platform/display/transform.h"

#include <algorithm>
#include <cmath>

namespace zelkor {

Box Transform::apply(const Box& box) const {
    const Vec2 center = apply(box.center());
    const Vec2 across = xAxis * (box.width() / 2);
    const Vec2 down = yAxis * (box.height() / 2);
    // Absolute values make the reach hold under rotation and mirroring: a 4 by 2 box turned by 90
    // degrees reaches 1 across and 2 down.
    const Vec2 reach{std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
    return {center.x - reach.x, center.y - reach.y, center.x + reach.x, center.y + reach.y};
}

Transform Transform::inverse() const {
    if (isFlat()) return scaleThenMove({}, {});
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant(), Vec2{-yAxis.x, xAxis.x} / determinant(), {}};
    // Relies on the new axes being set already. Scaling by 2 and then moving by (10, 0) inverts to
    // scaling by 0.5 and moving by (-5, 0).
    result.origin = -result.applyToDirection(origin);
    return result;
}

Box boxAround(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace zelkor
