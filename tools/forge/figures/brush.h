// The strokes that join hand-drawn parts into a figure: limbs, turned weapons, trails and glows.
#pragma once

#include "paint/canvas.h"

namespace forge::figures {

// The side of every figure's cell, in pixels.
constexpr int CELL = 64;

struct Point {
    double x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

// Angles are in degrees, clockwise from straight up.
Point heading(double angle);

// A sweep from one angle to another; none when they are equal.
struct Sweep {
    double from = 0, to = 0;
};

// Each of these answers a cell with one thing painted on it.
Canvas placed(const Canvas& part, Point joint, int rise);
Canvas turned(const Canvas& part, Point pivot, double angle, Point target);
Canvas limb(Point from, Point to, double radius, const Ramp& shades);
Canvas trail(Point centre, double radius, Sweep sweep, const Ramp& shades);
Canvas flare(Point centre, double radius, const Ramp& shades);

void drawLine(Canvas& cell, Point from, Point to, Rgba color);

// Pushes the lower rows sideways, the last one by `distance`, as wind does to cloth.
Canvas blown(const Canvas& part, double distance);

// Mends the outline of a figure that has been turned.
Canvas relined(const Canvas& figure);

// Lays a cell over a figure with a line around it: dark against the ground, softer against the figure.
void layOver(Canvas& figure, const Canvas& layer);

}  // namespace forge::figures
