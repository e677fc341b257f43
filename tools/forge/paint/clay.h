// Modelling by outline: a shape is given by its corners, and is rounded and lit from the upper left as it is laid on.
#pragma once

#include <vector>

#include "paint/field.h"

namespace forge::clay {

using Shape = std::vector<Vec>;

Shape oval(Vec middle, double halfWidth, double halfHeight);
// A stroke with round ends that tapers from one radius to the other.
Shape limb(Vec from, double fromRadius, Vec to, double toRadius);
// With its corners cut; a corner given twice stays sharp.
Shape rounded(const Shape& corners);
Shape flipped(Shape shape);
// The whole of a shape from its right half, given from top to bottom.
Shape symmetric(const Shape& half);
// With tufts of fur along the edge.
Shape shaggy(const Shape& shape, double depth);

// Where a part's own coordinates lie: stretched, then turned clockwise, then moved.
struct Placement {
    Vec at{};
    double turns = 0;
    Vec scale{1, 1};

    Vec operator()(Vec point) const { return (point * scale).turned(turns) + at; }
    // A placement given in this one's coordinates.
    Placement then(Vec offset, double furtherTurns = 0) const;
};

enum class Surface { MATT, GLOSSY, FUR, ROCK };

struct Material {
    Ramp shades;
    Surface surface = Surface::MATT;
    // Added to the light, which runs from 0 to 1.
    double lift = 0;
    // How dark a line parts the shape from what lies behind it, from 0 to 1.
    double seam = 0.55;

    // For the limbs on the far side.
    Material dimmed() const { return {shades, surface, lift - 0.2, seam}; }
    Material seamless() const { return {shades, surface, lift, 0}; }
};

// A picture built from back to front, with the origin in its middle.
class Model {
public:
    Model(int width, int height) : canvas_(width, height) {}
    explicit Model(int side) : Model(side, side) {}

    // Applies to everything laid on from here on.
    void place(const Placement& placement) { placement_ = placement; }

    void form(const Shape& shape, const Material& material);
    // The shape and its mirror image.
    void formPair(const Shape& shape, const Material& material);
    void fill(const Shape& shape, Rgba color);
    void line(const Shape& points, Rgba color);
    // Centres a drawing on a point. It turns with the placement but keeps its size.
    void decal(const Canvas& drawing, Vec at);

    const Canvas& picture() const { return canvas_; }
    Canvas outlined() const { return canvas_.outlined(); }

private:
    Vec toPixels(Vec point) const;
    Canvas maskOf(const Shape& shape, Rgba color) const;

    Canvas canvas_;
    Placement placement_;
};

}  // namespace forge::clay
