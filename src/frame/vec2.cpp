/*
 * The `Vec2` functions that need trigonometry, roots or formatting.
 */
#include "frame/vec2.h"

#include <fmt/core.h>

namespace zelkor {

Vec2 rotated(Vec2 v, double radians) {
    // A quarter turn takes (1, 0) to (0, 1).
    return v * std::cos(radians) + perpendicular(v) * std::sin(radians);
}

Vec2 projectOn(Vec2 v, Vec2 onto) {
    return dot(v, onto) * vectorNormalized(onto);
}

std::string toString(Vec2 v) {
    return fmt::format("({}, {})", v.x, v.y);
}

std::optional<Vec2> intersectionInsideSphere(Vec2 origin, Vec2 direction, Vec2 center, double radius) {
    const Vec2 unit = vectorNormalized(direction);
    const Vec2 toCenter = center - origin;
    const double along = dot(toCenter, unit);
    const double aside = cross(toCenter, unit);
    const bool startsOutside = length(toCenter) > radius;
    if (startsOutside && (along < 0 || std::abs(aside) > radius)) return std::nullopt;

    // From (0, 0) along (1, 0), a circle of radius 5 about (10, 3) has `along` 10, `aside` -3 and
    // half chord 4, so the ray enters at (6, 0). `fmax` keeps a rounding error from putting a
    // negative number under the root.
    const double halfChord = std::sqrt(std::fmax(0, radius * radius - aside * aside));
    return origin + unit * (startsOutside ? along - halfChord : along + halfChord);
}

}  // namespace zelkor
