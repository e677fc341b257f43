// Pictures given as a colour for every point, and the noise, falloffs and ramps that such pictures are made of.
#pragma once

#include <cmath>
#include <functional>
#include <numbers>

#include "paint/canvas.h"

namespace forge {

constexpr double FULL_TURN = 2 * std::numbers::pi;

// In pixels; y grows downward.
struct Vec {
    double x = 0, y = 0;

    Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
    Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
    Vec operator*(double factor) const { return {x * factor, y * factor}; }
    Vec operator*(Vec factors) const { return {x * factors.x, y * factors.y}; }
    Vec operator/(Vec divisors) const { return {x / divisors.x, y / divisors.y}; }
    double dot(Vec other) const { return x * other.x + y * other.y; }
    double length() const { return std::sqrt(dot(*this)); }
    // From 0 to 1, clockwise from the right.
    double bearing() const;
    Vec turned(double turns) const;
};

constexpr Vec TOWARDS_LIGHT{-0.6, -0.8};

Vec polar(double turns, double distance);
double fraction(double value);
// 0 at `from`, 1 at `to` and beyond, eased in between; `from` may be the greater.
double ease(double from, double to, double value);
// 1 at distance 0, and about a third at `width`.
double bell(double distance, double width);

// From 0 to 1, and the same for the same arguments on every machine.
double scatter(int first, int second = 0, int seed = 0);
// From 0 to 1, with features about one unit across.
double smoothNoise(Vec point, int seed = 0);
double layeredNoise(Vec point, int seed = 0);

// The ramp at a level from 0 to 1: blended between its shades, or in flat bands.
Rgba blendedShade(const Ramp& shades, double level);
Rgba bandedShade(const Ramp& shades, double level);

// Asks for the colour at the middle of each pixel, measured from the middle of the picture.
Canvas paintField(int width, int height, const std::function<Rgba(Vec)>& colorAt);
// The pixel under a point measured from the middle of the picture.
Rgba sampleAt(const Canvas& picture, Vec point);
// The picture's coverage spread over `reach` pixels, in one colour.
Canvas haloOf(const Canvas& picture, int reach, Rgba color, double gain);

}  // namespace forge
