/*
 * Builds shapes as yes-or-no tests on a point. Text routes are turned into lists of points once,
 * when a polygon or stroke is made, and the test then runs over that list for each point asked
 * about. Combined shapes hold copies of their parts and ask them in turn, so a deeply nested shape
 * costs more per point.
 */
#include "interface/shape.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace forge::ui {
namespace {

Vec between(Vec from, Vec to, double share) {
    return from + (to - from) * share;
}

// Reading a number stops at the comma, so the whole word yields x and the rest after the comma
// yields y.
Vec readPoint(const std::string& word) {
    return {std::stod(word), std::stod(word.substr(word.find(',') + 1))};
}

// A bend needs a visited point before it and another after it, as it is the middle control point
// of a quadratic curve. For "0,0 ~8,0 8,8" the halfway point lies between 4,0 and 8,4, at 6,2.
std::vector<Vec> follow(std::string_view route) {
    constexpr double STEPS_PER_BEND = 8;
    std::vector<Vec> points;
    std::istringstream words{std::string(route)};
    for (std::string word; words >> word;) {
        if (word.front() != '~') {
            points.push_back(readPoint(word));
            continue;
        }
        const Vec start = points.back();
        const Vec bend = readPoint(word.substr(1));
        words >> word;
        const Vec end = readPoint(word);
        // Starts at 1 because the start is already in the list; the last step lands on the end
        // itself.
        for (int step = 1; step <= STEPS_PER_BEND; ++step) {
            const double share = step / STEPS_PER_BEND;
            points.push_back(between(between(start, bend, share), between(bend, end, share), share));
        }
    }
    return points;
}

// Clamping to the segment gives strokes round ends. The two points must differ, since the squared
// length is a divisor.
double distanceToSegment(Vec point, Vec from, Vec to) {
    const Vec way = to - from;
    const double along = std::clamp((point - from).dot(way) / way.dot(way), 0.0, 1.0);
    return (point - between(from, to, along)).length();
}

}  // namespace

// The lambda copies both shapes, so temporaries can be combined freely.
Shape operator|(const Shape& one, const Shape& other) {
    return {[=](Vec point) { return one.contains(point) || other.contains(point); }};
}

Shape operator&(const Shape& one, const Shape& other) {
    return {[=](Vec point) { return one.contains(point) && other.contains(point); }};
}

Shape operator-(const Shape& whole, const Shape& hole) {
    return {[=](Vec point) { return whole.contains(point) && !hole.contains(point); }};
}

Shape disc(double radius, Vec centre) {
    return oval(radius, radius, centre);
}

Shape oval(double radiusX, double radiusY, Vec centre) {
    return {[=](Vec point) { return ((point - centre) / Vec{radiusX, radiusY}).length() < 1; }};
}

Shape ring(double inner, double outer) {
    return disc(outer) - disc(inner);
}

Shape plate(double width, double height, double cut) {
    return {[=](Vec point) {
        const double marginX = width / 2 - std::abs(point.x);
        const double marginY = height / 2 - std::abs(point.y);
        // The quarter unit trims the very tip even without a cut. With width 15, height 9 and cut
        // 1, the point 7,4 has margins 0.5 and 0.5 and falls outside.
        return marginX > 0 && marginY > 0 && marginX + marginY > cut + 0.25;
    }};
}

Shape polygon(std::string_view route) {
    return {[corners = follow(route)](Vec point) {
        bool inside = false;
        // Starting from the last corner closes the outline. The route needs at least one point.
        Vec from = corners.back();
        for (const Vec to : corners) {
            // Counts the edges crossed to the right of the point; an odd number means inside.
            // Level edges never span, so the division below cannot be by zero.
            const bool spans = (from.y > point.y) != (to.y > point.y);
            if (spans && point.x < std::lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
            from = to;
        }
        return inside;
    }};
}

Shape stroke(std::string_view route, double width) {
    return {[points = follow(route), width](Vec point) {
        const auto covers = [&](Vec from, Vec to) { return distanceToSegment(point, from, to) < width / 2; };
        return std::ranges::adjacent_find(points, covers) != points.end();
    }};
}

Shape symmetric(const Shape& half) {
    // Whatever the half has left of x 0 is ignored.
    return {[=](Vec point) { return half.contains({std::abs(point.x), point.y}); }};
}

Shape rosette(const Shape& petal, int count) {
    return {[=](Vec point) {
        for (int i = 0; i < count; ++i) {
            // Turns the point instead of the petal, in fractions of a full turn. A count of zero
            // contains nothing.
            if (petal.contains(point.turned(static_cast<double>(i) / count))) return true;
        }
        return false;
    }};
}

}  // namespace forge::ui
