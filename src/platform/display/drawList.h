// The first half of drawing: the stage flattened into triangles, in batches that are one draw call each.
#pragma once

#include <vector>

#include "platform/display/color.h"
#include "platform/display/picture.h"

namespace zelkor {

class Stage;

struct Vertex {
    float x = 0;  // pixels of the target
    float y = 0;
    float u = 0;  // shares of the picture's width and height
    float v = 0;
    Pixel color;  // the same at all three corners of a triangle
};

struct Material {
    const Picture* picture = nullptr;  // none for a flat colour
    Filter filter = Filter::NEAREST;
    BlendMode blendMode = BlendMode::NORMAL;

    bool operator==(const Material&) const = default;
};

struct Batch {
    Material material;
    Box bounds;
    std::vector<Vertex> vertices;  // three for each triangle
};

class DrawList {
public:
    // Leaves out what is hidden or off the screen. Masks are cut into the triangles, so any output can show them.
    void build(const Stage& stage, int pixelsPerUnit);

    // Of the target, which shows the whole screen.
    int width() const { return width_; }
    int height() const { return height_; }

    // From back to front.
    const std::vector<Batch>& batches() const { return batches_; }

private:
    class Builder;

    int width_ = 0;
    int height_ = 0;
    std::vector<Batch> batches_;
};

}  // namespace zelkor
