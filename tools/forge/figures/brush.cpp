/*
 * Paints limbs, trails, glows and turned parts, and lays them over a figure. Most shapes come from
 * one helper that asks a function for the colour at every pixel centre of a fresh cell, so a shape
 * is a rule about one point and leaves no gaps. The results are separate cells that layOver can
 * blend onto a figure one at a time, and there the later layer covers the earlier.
 */
#include "figures/brush.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace forge::figures {
namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
// Has length 1, so a dot product with it divided by the radius stays between -1 and 1. Because y
// grows downwards, it points up and to the left.
constexpr Point TOWARDS_LIGHT{-0.8, -0.6};

// Halves go up for negative values too: -2.5 gives -2, where std::round would give -3.
int nearest(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

double length(Point a) {
    return std::sqrt(dot(a, a));
}

// Floors first because a plain cast would turn -0.3 into column 0 and smear the part's edge
// outwards.
Rgba pixelUnder(const Canvas& picture, Point point) {
    return picture.at(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)));
}

bool touchesClear(const Canvas& picture, int x, int y) {
    return !picture.at(x - 1, y).a || !picture.at(x + 1, y).a || !picture.at(x, y - 1).a || !picture.at(x, y + 1).a;
}

// Paints a cell by asking for the colour at the centre of each pixel.
template <typename Shader>
Canvas shaded(Shader colorAt) {
    Canvas cell(CELL, CELL);
    for (int y = 0; y < CELL; ++y) {
        for (int x = 0; x < CELL; ++x) cell.set(x, y, colorAt(Point{x + 0.5, y + 0.5}));
    }
    return cell;
}

}  // namespace

Point heading(double angle) {
    return {std::sin(angle * RADIANS_PER_DEGREE), -std::cos(angle * RADIANS_PER_DEGREE)};
}

// Row `rise` of the part lands on the joint, and a negative rise starts the part below it.
Canvas placed(const Canvas& part, Point joint, int rise) {
    Canvas cell(CELL, CELL);
    cell.stamp(part, nearest(joint.x) - part.width() / 2, nearest(joint.y) - rise);
    return cell;
}

Canvas turned(const Canvas& part, Point pivot, double angle, Point target) {
    // Keeps samples off the borders between pixels, where rounding would decide.
    constexpr Point NUDGE{0.013, 0.007};
    // These are the part's own axes as seen in the cell. Each cell pixel is traced back along them
    // to a pixel of the part, which avoids the holes that pushing pixels forward would leave.
    const Point down = heading(angle + 180);
    const Point right = heading(angle + 90);
    return shaded([&](Point pixel) {
        const Point offset = pixel - target;
        return pixelUnder(part, pivot + NUDGE + Point{dot(offset, right), dot(offset, down)});
    });
}

Canvas limb(Point from, Point to, double radius, const Ramp& shades) {
    const Point bone = to - from;
    // The floor of 0.01 prevents a division by zero when both ends coincide; the limb is then a
    // disc.
    const double boneSquared = std::max(dot(bone, bone), 0.01);
    return shaded([&](Point pixel) {
        const Point offset = pixel - (from + bone * std::clamp(dot(pixel - from, bone) / boneSquared, 0.0, 1.0));
        if (length(offset) > radius) return palette::CLEAR;
        const double light = dot(offset, TOWARDS_LIGHT) / radius;
        return shades[light > 0.18 ? 3 : light > -0.37 ? 2 : 1];
    });
}

Canvas trail(Point centre, double radius, Sweep sweep, const Ramp& shades) {
    const double span = sweep.to - sweep.from;
    const double middle = sweep.from + span / 2;
    return shaded([&](Point pixel) {
        const Point offset = pixel - centre;
        const double angle = std::atan2(offset.x, -offset.y) / RADIANS_PER_DEGREE;
        // The remainder wraps the angle to within 180 degrees of the middle, so a sweep may cross
        // 360. From 300 to 400 the middle is 350; a pixel at 20 is 30 past it, giving 0.5 + 30 /
        // 100 = 0.8.
        const double progress = 0.5 + std::remainder(angle - middle, 360) / span;
        const double depth = radius - length(offset);
        // The abs keeps the root real for pixels behind the sweep, which the next line rejects.
        const double thickness = 0.9 + radius * 0.42 * progress * std::sqrt(std::abs(progress));
        if (progress < 0 || progress > 1 || depth < 0 || depth > thickness) return palette::CLEAR;
        if (depth < 1) return shades[progress < 0.3 ? 2 : 3];
        if (depth < thickness * 0.55) return palette::WHITE;
        return depth < thickness * 0.8 ? withAlpha(shades[3], 0.85) : withAlpha(shades[2], 0.45);
    });
}

Canvas flare(Point centre, double radius, const Ramp& shades) {
    return shaded([&](Point pixel) {
        const Point offset = (pixel - centre) * (1 / radius);
        const double star = std::sqrt(std::abs(offset.x)) + std::sqrt(std::abs(offset.y));
        const double distance = length(offset);
        if (distance < 0.3) return palette::WHITE;
        if (distance < 0.48) return shades[4];
        // On a diagonal the star ends near 0.48, flush with the disc above; along the axes the
        // distance limit cuts its points at 1.05.
        if (star < 1.17 && distance < 1.05) return shades[3];
        return distance < 0.8 ? withAlpha(shades[2], 0.45) : palette::CLEAR;
    });
}

void drawLine(Canvas& cell, Point from, Point to, Rgba color) {
    const Point line = to - from;
    // At least one step, so that equal ends do not divide by zero.
    const int steps = std::max(1, nearest(std::max(std::abs(line.x), std::abs(line.y))));
    for (int step = 0; step <= steps; ++step) {
        const Point point = from + line * (static_cast<double>(step) / steps);
        cell.set(nearest(point.x - 0.49), nearest(point.y - 0.49), color);
    }
}

Canvas blown(const Canvas& part, double distance) {
    // Room on both sides holds a push either way and keeps the part's middle in the middle.
    const int margin = nearest(std::abs(distance));
    Canvas result(part.width() + 2 * margin, part.height());
    for (int y = 0; y < part.height(); ++y) {
        const int shift = margin + nearest(distance * y / part.height());
        for (int x = 0; x < part.width(); ++x) result.set(x + shift, y, part.at(x, y));
    }
    return result;
}

Canvas relined(const Canvas& figure) {
    Canvas inside = figure;
    for (int y = 0; y < CELL; ++y) {
        for (int x = 0; x < CELL; ++x) {
            // Tests the untouched figure and clears the copy; testing the copy would let each
            // cleared pixel expose the next and eat through thick lines.
            if (figure.at(x, y) == palette::OUTLINE && touchesClear(figure, x, y)) inside.set(x, y, palette::CLEAR);
        }
    }
    return inside.outlined();
}

void layOver(Canvas& figure, const Canvas& layer) {
    constexpr double INNER_LINE = 0.68;
    const Canvas lined = layer.outlined();
    for (int y = 0; y < CELL; ++y) {
        for (int x = 0; x < CELL; ++x) {
            const Rgba color = lined.at(x, y);
            if (color.a == 0) continue;
            // True for a pixel that the outline added over a solid part of the figure.
            const bool innerLine = layer.at(x, y).a == 0 && figure.at(x, y).a == 255;
            figure.blend(x, y, innerLine ? withAlpha(color, INNER_LINE) : color);
        }
    }
}

}  // namespace forge::figures
