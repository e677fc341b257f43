#include "interface/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace forge::ui {
namespace {

Point between(Point from, Point to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

double distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

std::vector<Point> follow(std::string_view route) {
    constexpr double STEPS_PER_BEND = 8;
    std::vector<Point> points;
    std::optional<Point> bend;
    std::istringstream words{std::string(route)};
    for (std::string word; words >> word;) {
        const bool bends = word.front() == '~';
        const Point point{std::stod(word.substr(bends ? 1 : 0)), std::stod(word.substr(word.find(',') + 1))};
        if (bends) {
            bend = point;
            continue;
        }
        if (bend) {
            const Point start = points.back();
            for (int step = 1; step < STEPS_PER_BEND; ++step) {
                const double share = step / STEPS_PER_BEND;
                points.push_back(between(between(start, *bend, share), between(*bend, point, share), share));
            }
            bend.reset();
        }
        points.push_back(point);
    }
    return points;
}

double distanceToSegment(Point point, Point from, Point to) {
    const Point way{to.x - from.x, to.y - from.y};
    const double along = ((point.x - from.x) * way.x + (point.y - from.y) * way.y) / (way.x * way.x + way.y * way.y);
    return distance(point, between(from, to, std::clamp(along, 0.0, 1.0)));
}

}  // namespace

Point turned(Point point, double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    return {point.x * std::cos(angle) - point.y * std::sin(angle),
            point.x * std::sin(angle) + point.y * std::cos(angle)};
}

Shape operator|(const Shape& one, const Shape& other) {
    return {[=](Point point) { return one.contains(point) || other.contains(point); }};
}

Shape operator&(const Shape& one, const Shape& other) {
    return {[=](Point point) { return one.contains(point) && other.contains(point); }};
}

Shape operator-(const Shape& whole, const Shape& hole) {
    return {[=](Point point) { return whole.contains(point) && !hole.contains(point); }};
}

Shape disc(double radius, Point centre) {
    return {[=](Point point) { return distance(point, centre) < radius; }};
}

Shape ring(double inner, double outer) {
    return disc(outer) - disc(inner);
}

Shape plate(double width, double height, double cut) {
    return {[=](Point point) {
        const double marginX = width / 2 - std::abs(point.x);
        const double marginY = height / 2 - std::abs(point.y);
        return marginX > 0 && marginY > 0 && marginX + marginY > cut + 0.25;
    }};
}

Shape polygon(std::string_view route) {
    return {[corners = follow(route)](Point point) {
        bool inside = false;
        Point from = corners.back();
        for (const Point to : corners) {
            const bool spans = (from.y > point.y) != (to.y > point.y);
            if (spans && point.x < std::lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
            from = to;
        }
        return inside;
    }};
}

Shape stroke(std::string_view route, double width) {
    return {[points = follow(route), width](Point point) {
        const auto covers = [&](Point from, Point to) { return distanceToSegment(point, from, to) < width / 2; };
        return std::ranges::adjacent_find(points, covers) != points.end();
    }};
}

Shape symmetric(const Shape& half) {
    return {[=](Point point) { return half.contains({std::abs(point.x), point.y}); }};
}

Shape rosette(const Shape& petal, int count) {
    return {[=](Point point) {
        for (int i = 0; i < count; ++i) {
            if (petal.contains(turned(point, 360.0 * i / count))) return true;
        }
        return false;
    }};
}

}  // namespace forge::ui
