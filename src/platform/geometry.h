// Points and boxes in content units, with y growing downward.
#pragma once

#include <type_traits>

namespace zelkor {

// Lets `Vec2` take integers and floating-point numbers in any mix, so that braces around an `int`
// variable need no cast to get past the narrowing rule.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto across, Number auto down)
        : x(static_cast<double>(across)), y(static_cast<double>(down)) {}

    // Compares exactly, without a tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, double factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr Vec2 operator*(double factor, Vec2 v) { return v * factor; }
    // The divisor is not checked; `Transform::inverse` rules out a zero determinant before it
    // divides.
    friend constexpr Vec2 operator/(Vec2 v, double divisor) { return {v.x / divisor, v.y / divisor}; }
};

// Nothing orders the edges, so a box built with `right` below `left` has a negative width and
// contains no point. A default box is the single point (0, 0).
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // The edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

}  // namespace zelkor
