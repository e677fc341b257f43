// The rest of `Vec2`'s algebra. Lengths, `dot` and normalising are in moreMath.h.
#pragma once

#include <optional>
#include <string>

#include "frame/moreMath.h"

namespace zelkor {

// clang-format off
constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }

// A number acts on both components, and the vector is the left operand on whichever side it stands.
constexpr Vec2 operator+(Vec2 v, double n) { return {v.x + n, v.y + n}; }
constexpr Vec2 operator-(Vec2 v, double n) { return v + -n; }
constexpr Vec2 operator+(double n, Vec2 v) { return v + n; }
constexpr Vec2 operator-(double n, Vec2 v) { return v - n; }
constexpr Vec2 operator/(double n, Vec2 v) { return v / n; }

// `<` orders by x and then by y; `<=` asks it of both components.
constexpr bool operator<(Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }
constexpr bool operator<=(Vec2 a, Vec2 b) { return a.x <= b.x && a.y <= b.y; }

constexpr Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }
constexpr double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// clang-format on

Vec2 rotated(Vec2 v, double radians);
// The projection of `v`, provided that `onto` is a unit vector.
Vec2 projectOn(Vec2 v, Vec2 onto);
std::string toString(Vec2 v);

// Where a ray first meets a circle: its way in from outside, its way out from within.
std::optional<Vec2> intersectionInsideSphere(Vec2 origin, Vec2 direction, Vec2 center, double radius);

}  // namespace zelkor
