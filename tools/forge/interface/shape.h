// Flat shapes that the interface's ornaments and emblems are cut from. x runs right, y down, angles clockwise.
#pragma once

#include <functional>
#include <string_view>

#include "paint/field.h"

namespace forge::ui {

struct Shape {
    std::function<bool(Vec)> contains;
};

Shape operator|(const Shape& one, const Shape& other);
Shape operator&(const Shape& one, const Shape& other);
Shape operator-(const Shape& whole, const Shape& hole);

Shape disc(double radius, Vec centre = {});
Shape oval(double radiusX, double radiusY, Vec centre = {});
Shape ring(double inner, double outer);
// Centred on the origin, with `cut` taken off each corner.
Shape plate(double width, double height, double cut = 0);

// A route is a list of points, "x,y x,y ...". A point written "~x,y" is not visited: it bends the way to the next.
Shape polygon(std::string_view route);
Shape stroke(std::string_view route, double width);

// The right half of the shape, and its mirror image.
Shape symmetric(const Shape& half);
// That many copies, turned evenly about the origin.
Shape rosette(const Shape& petal, int count);

}  // namespace forge::ui
