// The first half of drawing: the stage flattened into triangles, in batches that are one draw call each.
#pragma once

#include <span>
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
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
};

// Keep one from frame to frame, and its memory is used again.
class DrawList {
public:
    // Leaves out what is hidden or off the screen. Masks are cut into the triangles, so any output can show them.
    void build(const Stage& stage, int pixelsPerUnit);

    // Of the target, which shows the whole screen.
    int width() const { return width_; }
    int height() const { return height_; }

    // From back to front.
    const std::vector<Batch>& batches() const { return batches_; }
    // Three for each triangle.
    std::span<const Vertex> vertices(const Batch& batch) const {
        return std::span(vertices_).subspan(batch.firstVertex, batch.vertexCount);
    }

private:
    class Builder;

    int width_ = 0;
    int height_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace zelkor
