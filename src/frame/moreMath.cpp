/*
 * Carries out the geometry on plain vectors and formats times. The functions that place a point on
 * a ray go through pointBetweenPoints, differing in the distance they pass, except
 * lineGrowPercent, which scales the whole way.
 */
#include "frame/moreMath.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/display/node.h"
#include "platform/random.h"

namespace zelkor {

Vec2 vectorNormalized(Vec2 v) {
    const double size = length(v);
    if (size == 0) throw Error("DIVIDE BY ZERO IN MATH");
    return v / size;
}

Vec2 lineNormalized(Vec2 from, Vec2 to) {
    return vectorNormalized(to - from);
}

Vec2 vectorNormalizedSafe(Vec2 v) {
    const double size = length(v);
    return size == 0 ? v : v / size;
}

Vec2 randomVector() {
    const Vec2 drawn{random(-100, 100), random(-100, 100)};
    // A draw of zero has no direction and would make vectorNormalized throw, so it becomes
    // straight down.
    return drawn == Vec2{} ? Vec2{0, 1} : vectorNormalized(drawn);
}

Vec2 vectorFromAngle(double degrees) {
    // Screen y grows downward, hence the minus: 0 gives {0, -1} and 90 gives {1, 0}.
    return {std::sin(degrees * degreesToRadians), -std::cos(degrees * degreesToRadians)};
}

double angleBetweenVectors(Vec2 a, Vec2 b) {
    // Rounding can carry the cosine of parallel vectors just past 1, where it has no angle.
    return std::acos(clamp(dot(vectorNormalized(a), vectorNormalized(b)), -1, 1)) * radiansToDegrees;
}

Vec2 vectorLength(Vec2 from, Vec2 to, double n) {
    return n == 0 ? from : to - from;
}

Vec2 pointBetweenPoints(Vec2 from, Vec2 to, double distance) {
    return from + vectorNormalizedSafe(to - from) * distance;
}

Vec2 pointBetweenPointsMax(Vec2 from, Vec2 to, double maxDistance) {
    // From {0, 0} towards {6, 8}, 10 away, a maximum of 5 gives {3, 4}, and one of 20 gives {6, 8}
    // itself.
    return pointBetweenPoints(from, to, std::min(lengthBetween(from, to), maxDistance));
}

Vec2 pointBetweenPointsMin(Vec2 from, Vec2 to, double minDistance) {
    // Coinciding points give no direction in which to reach the minimum.
    if (from == to) throw Error(" min length is 0");
    return pointBetweenPoints(from, to, std::max(lengthBetween(from, to), minDistance));
}

Vec2 lineGrow(Vec2 from, Vec2 to, double extra) {
    return pointBetweenPoints(from, to, lengthBetween(from, to) + extra);
}

Vec2 lineGrowPercent(Vec2 from, Vec2 to, double factor) {
    // A factor, not a percentage: 1 gives `to`, and 1.2 goes a fifth beyond it.
    return from + (to - from) * factor;
}

bool pointInObject(const Node& object, Vec2 point) {
    const Box bounds = object.contentBounds();
    return std::abs(point.x - object.x) < bounds.width() / 2 && std::abs(point.y - object.y) < bounds.height() / 2;
}

std::string milisecondsToTimeString(double ms) {
    // Rounded down before formatting, which would round to nearest: 65999 ms gives 65 seconds and
    // "1:05". Hours stay in the minutes, as in "60:00".
    const double seconds = std::floor(ms / 1000);
    const double minutes = std::floor(seconds / 60);
    return fmt::format("{:.0f}:{:02.0f}", minutes, seconds - minutes * 60);
}

}  // namespace zelkor
