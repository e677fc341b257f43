// Geometry, time texts and bit masks. Angles are in degrees, with 0 up the screen and growing clockwise.
#pragma once

#include <cmath>
#include <numbers>
#include <string>

#include "platform/geometry.h"

namespace zelkor {

class Node;

inline constexpr double radiansToDegrees = 180 / std::numbers::pi;
inline constexpr double degreesToRadians = std::numbers::pi / 180;

// Unlike `std::clamp` it takes mixed types, and bounds that cross.
constexpr double clamp(double value, double low, double high) {
    return value < low ? low : value > high ? high : value;
}

constexpr double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// A quarter turn counter-clockwise on the screen: up becomes left.
constexpr Vec2 cross(Vec2 v) {
    return {v.y, -v.x};
}

constexpr double lengthSqrd(Vec2 v) {
    return dot(v, v);
}

constexpr double lengthBetweenSqrd(Vec2 from, Vec2 to) {
    return lengthSqrd(to - from);
}

inline double length(Vec2 v) {
    return std::sqrt(lengthSqrd(v));
}

inline double lengthBetween(Vec2 from, Vec2 to) {
    return length(to - from);
}

// Unit vectors. For these two a zero length is an `Error`.
Vec2 vectorNormalized(Vec2 v);
Vec2 lineNormalized(Vec2 from, Vec2 to);
// The zero vector stays as it is.
Vec2 vectorNormalizedSafe(Vec2 v);
Vec2 randomVector();
Vec2 vectorFromAngle(double degrees);

// From -180 to 180, negative to the left.
inline double angleOf(Vec2 direction) {
    return std::atan2(direction.x, -direction.y) * radiansToDegrees;
}

// From 0 to 180. A zero vector is an `Error`.
double angleBetweenVectors(Vec2 a, Vec2 b);

// The way from one point to the other, or `from` when `n` is 0.
Vec2 vectorLength(Vec2 from, Vec2 to, double n);

// Points on the ray from `from` through `to`. When the two coincide, the answer is `from`.
Vec2 pointBetweenPoints(Vec2 from, Vec2 to, double distance);
Vec2 pointBetweenPointsMax(Vec2 from, Vec2 to, double maxDistance);
Vec2 lineGrow(Vec2 from, Vec2 to, double extra);
Vec2 lineGrowPercent(Vec2 from, Vec2 to, double factor);
// Here coinciding points are an `Error`.
Vec2 pointBetweenPointsMin(Vec2 from, Vec2 to, double minDistance);

// Strictly within a box of the object's size on the screen, centred on its position.
bool pointInObject(const Node& object, Vec2 point);

// Whole minutes and seconds, as in "1:05".
std::string milisecondsToTimeString(double ms);

// Bits count from 0 to 30.
using BitMask = int;

constexpr BitMask addToMask(BitMask mask, int bit) {
    return mask | 1 << bit;
}

constexpr BitMask removeFromMask(BitMask mask, int bit) {
    return mask & ~(1 << bit);
}

constexpr bool isInMask(BitMask mask, int bit) {
    return (mask >> bit & 1) != 0;
}

}  // namespace zelkor
