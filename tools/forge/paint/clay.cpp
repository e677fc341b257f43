/*
 * Turns outlines into shaded pixels. The free functions make or alter lists of corners; the model
 * moves those corners by its current placement, rasterises them into a mask, and shades or colours
 * the canvas from it. Each part is laid over the earlier ones, so parts go from back to front, and
 * a new placement affects later parts but not those already painted.
 */
#include "paint/clay.h"

#include <algorithm>

namespace forge::clay {

namespace {

// Must be even, because a limb gives half of the points to each end.
constexpr int ROUND_STEPS = 24;

// Replaces each corner by points a quarter and three quarters along its edges, so the number of
// points doubles. An edge from 0 to 8 gives 2 and 6. A doubled corner has an edge of no length
// between its copies, which puts both new points on the corner and so keeps it.
Shape cutCorners(const Shape& corners) {
    Shape result;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec edge = corners[(i + 1) % corners.size()] - corners[i];
        result.push_back(corners[i] + edge * 0.25);
        result.push_back(corners[i] + edge * 0.75);
    }
    return result;
}

// Which way the surface leans at a pixel: away from the middle, and the more the nearer the edge is.
Vec slopeAt(const Canvas& mask, int x, int y) {
    constexpr int RAYS = 16;
    Vec lean;
    double total = 0;
    for (int ray = 0; ray < RAYS; ++ray) {
        const Vec step = polar(static_cast<double>(ray) / RAYS, 1);
        // Walks outwards to the first clear pixel. Reads beyond the canvas are clear, so the walk
        // ends even if the shape runs off the edge.
        int reach = 1;
        while (mask.at(x + std::lround(step.x * reach), y + std::lround(step.y * reach)).a > 0) ++reach;
        const double nearness = 1 / (reach + 0.5);
        lean = lean + step * nearness;
        total += nearness;
    }
    // Dividing by the total makes the lean independent of the shape's size. In the middle of a
    // round shape opposite rays cancel out, and the slope is near zero.
    return lean * (2 / total);
}

double lightOn(Surface surface, Vec slope, Vec pixel) {
    const double facing = slope.dot(TOWARDS_LIGHT);
    switch (surface) {
        case Surface::MATT: return std::clamp(0.52 + 0.36 * facing, 0.21, 0.79);
        case Surface::GLOSSY: return 0.52 + 0.42 * facing;
        // The noise is stretched more across than down, and is fixed to the canvas, so it does not
        // turn with the part.
        case Surface::FUR: return std::min(0.79, 0.37 + 0.36 * facing + 0.2 * smoothNoise(pixel / Vec{3, 1.4}));
        case Surface::ROCK: break;
    }
    constexpr double FACETS = 6;
    // Rounds the direction to sixths of a turn, so neighbouring pixels share one light and form
    // flat faces: 0.2 becomes one sixth. Gentle slopes, up to 0.42, get no facet light.
    const double facet = polar(std::round(slope.bearing() * FACETS) / FACETS, 1).dot(TOWARDS_LIGHT);
    return 0.43 + (slope.length() > 0.42 ? 0.27 * facet : 0) + 0.16 * smoothNoise(pixel * 0.45);
}

}  // namespace

Shape oval(Vec middle, double halfWidth, double halfHeight) {
    Shape result;
    for (int i = 0; i < ROUND_STEPS; ++i) {
        result.push_back(middle + polar(static_cast<double>(i) / ROUND_STEPS, 1) * Vec{halfWidth, halfHeight});
    }
    return result;
}

Shape limb(Vec from, double fromRadius, Vec to, double toRadius) {
    // A quarter turn off the limb's direction: the first half of the points goes round the back of
    // one end, the second half round the front of the other.
    const double side = (to - from).bearing() + 0.25;
    Shape result;
    for (int i = 0; i < ROUND_STEPS; ++i) {
        const double turns = side + (i + 0.5) / ROUND_STEPS;
        result.push_back(i < ROUND_STEPS / 2 ? from + polar(turns, fromRadius) : to + polar(turns, toRadius));
    }
    return result;
}

Shape rounded(const Shape& corners) {
    return cutCorners(cutCorners(corners));
}

Shape flipped(Shape shape) {
    for (Vec& point : shape) point.x = -point.x;
    return shape;
}

// Runs down the left side and back up the right, which needs the half in order from top to bottom.
// Points on the axis come out twice in a row, so they stay sharp if the result is then rounded.
Shape symmetric(const Shape& half) {
    Shape result = flipped(half);
    result.insert(result.end(), half.rbegin(), half.rend());
    return result;
}

Shape shaggy(const Shape& shape, double depth) {
    constexpr double TUFT_LENGTH = 4;
    Shape result;
    double walked = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        result.push_back(shape[i]);
        walked += (shape[(i + 1) % shape.size()] - shape[i]).length();
        if (walked < TUFT_LENGTH) continue;
        walked = 0;
        // Tufts lean to the left, and downwards where the edge lies lower than the first point,
        // which makes the choice of that point matter. An edge longer than a tuft still gets just
        // one.
        result.push_back(shape[i] + Vec{-depth, shape[i].y > shape[0].y ? depth : -depth / 2});
    }
    return result;
}

Placement Placement::then(Vec offset, double furtherTurns) const {
    // Scaling comes before turning, so under a mirrored placement a further turn has to run the
    // other way.
    return {(*this)(offset), turns + (scale.x < 0 ? -furtherTurns : furtherTurns), scale};
}

Vec Model::toPixels(Vec point) const {
    return placement_(point) + Vec{canvas_.width() / 2.0, canvas_.height() / 2.0};
}

Canvas Model::maskOf(const Shape& shape, Rgba color) const {
    Shape corners;
    for (const Vec point : shape) corners.push_back(toPixels(point));
    Canvas mask(canvas_.width(), canvas_.height());
    for (int y = 0; y < mask.height(); ++y) {
        // Tests at the middle of the pixel row. A closed outline crosses it an even number of
        // times, so the sorted crossings pair up into spans.
        const double row = y + 0.5;
        std::vector<int> crossings;
        Vec from = corners.back();
        for (const Vec to : corners) {
            if ((from.y < row) != (to.y < row)) {
                crossings.push_back(std::lround(std::lerp(from.x, to.x, (row - from.y) / (to.y - from.y))));
            }
            from = to;
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // The right end is left out: crossings at 2.4 and 6.6 paint pixels 2 to 6.
            mask.fillRect(crossings[i], y, crossings[i + 1] - crossings[i], 1, color);
        }
    }
    return mask;
}

// Pixels inside the mask replace what was there. Those bordering it are darkened by the seam, but
// just where something is already painted, so no seam falls on the empty background.
void Model::form(const Shape& shape, const Material& material) {
    const Canvas mask = maskOf(shape, palette::WHITE);
    const auto inside = [&mask](int x, int y) { return mask.at(x, y).a > 0; };
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (inside(x, y)) {
                const double light = lightOn(material.surface, slopeAt(mask, x, y), Vec{1.0 * x, 1.0 * y});
                canvas_.set(x, y, bandedShade(material.shades, light + material.lift));
            } else if (canvas_.at(x, y).a > 0 &&
                       (inside(x - 1, y) || inside(x + 1, y) || inside(x, y - 1) || inside(x, y + 1))) {
                canvas_.blend(x, y, withAlpha(palette::OUTLINE, material.seam));
            }
        }
    }
}

void Model::formPair(const Shape& shape, const Material& material) {
    form(shape, material);
    // Laid second, so the mirror image is on top where the two overlap.
    form(flipped(shape), material);
}

void Model::fill(const Shape& shape, Rgba color) {
    canvas_.stamp(maskOf(shape, color), 0, 0);
}

void Model::line(const Shape& points, Rgba color) {
    // Drawn on a canvas of its own first, so a translucent colour doesn't build up where segments
    // meet.
    Canvas stroke(canvas_.width(), canvas_.height());
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec from = toPixels(points[i]);
        const Vec span = toPixels(points[i + 1]) - from;
        // One step per pixel along the longer axis leaves no gaps; the minimum of 1 avoids
        // dividing by zero for equal points.
        const double steps = std::max({std::round(std::abs(span.x)), std::round(std::abs(span.y)), 1.0});
        for (int step = 0; step <= steps; ++step) {
            const Vec point = from + span * (step / steps);
            stroke.set(static_cast<int>(point.x), static_cast<int>(point.y), color);
        }
    }
    canvas_.stamp(stroke, 0, 0);
}

void Model::decal(const Canvas& drawing, Vec at) {
    // Whole quarter turns only: any other angle would tear a drawing of a few pixels apart.
    const double turns = std::round(placement_.turns * 4) / 4;
    const Vec middle = placement_(at);
    // Takes the mirroring from the placement's scale but not its size.
    const Vec side{placement_.scale.x < 0 ? -1.0 : 1.0, 1};
    const Vec across = Vec{1, 0}.turned(turns);
    const Vec down = Vec{0, 1}.turned(turns);
    // Works backwards from each canvas pixel to the drawing, so turning leaves no holes.
    const auto colorAt = [&](Vec point) {
        return sampleAt(drawing, Vec{(point - middle).dot(across), (point - middle).dot(down)} * side);
    };
    canvas_.stamp(paintField(canvas_.width(), canvas_.height(), colorAt), 0, 0);
}

}  // namespace forge::clay
