#include "platform/display/rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/display/transform.h"

namespace zelkor {
namespace {

// Of two values from 0 to 255 that stand for 0 to 1.
int product(int a, int b) {
    return (a * b + 127) / 255;
}

Pixel combine(Pixel a, Pixel b, auto operation) {
    const auto channel = [&](int first, int second) { return static_cast<std::uint8_t>(operation(first, second)); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

Pixel blend(Pixel source, Pixel behind, BlendMode mode) {
    const int transparency = 255 - source.a;
    Pixel result = combine(source, behind, [=](int over, int under) {
        switch (mode) {
            case BlendMode::NORMAL: break;
            case BlendMode::ADD: return std::min(over + under, 255);
            case BlendMode::MULTIPLY: return product(under, over + transparency);
            case BlendMode::SCREEN: return over + product(under, 255 - over);
        }
        return over + product(under, transparency);
    });
    result.a = behind.a;
    return result;
}

Pixel mix(Pixel a, Pixel b, double share) {
    const int weight = static_cast<int>(share * 256);
    return combine(a, b, [weight](int from, int to) { return (from * (256 - weight) + to * weight + 128) / 256; });
}

// `point` is in the bitmap's pixels.
Pixel sample(const Bitmap& bitmap, Vec2 point, Filter filter) {
    if (filter == Filter::LINEAR) point -= {0.5, 0.5};
    point = {std::clamp(point.x, 0.0, bitmap.width - 1.0), std::clamp(point.y, 0.0, bitmap.height - 1.0)};
    const int left = static_cast<int>(point.x);
    const int top = static_cast<int>(point.y);
    if (filter == Filter::NEAREST) return bitmap.at(left, top);

    const int right = std::min(left + 1, bitmap.width - 1);
    const auto inRow = [&](int row) { return mix(bitmap.at(left, row), bitmap.at(right, row), point.x - left); };
    return mix(inRow(top), inRow(std::min(top + 1, bitmap.height - 1)), point.y - top);
}

// The first pixel whose centre is not before `edge`. Triangles that share an edge thus never share a pixel.
int firstPixelFrom(double edge, int limit) {
    return static_cast<int>(std::clamp<double>(std::ceil(edge - 0.5), 0, limit));
}

double edgeAt(const Vertex& upper, const Vertex& lower, double y) {
    return upper.x + (y - upper.y) * (lower.x - upper.x) / (lower.y - upper.y);
}

// Maps (0, 0), (1, 0) and (0, 1) to the three points.
Transform spanning(Vec2 a, Vec2 b, Vec2 c) {
    return {b - a, c - a, a};
}

void fillTriangle(Bitmap& target, std::array<Vertex, 3> triangle, const Material& material) {
    std::ranges::sort(triangle, {}, &Vertex::y);
    const auto& [top, middle, bottom] = triangle;

    const Bitmap* texture = material.picture ? &material.picture->bitmap() : nullptr;
    const Transform toTexture = Transform::scaleThenMove(texture ? material.picture->size() : Vec2{}, {}) *
                                spanning({top.u, top.v}, {middle.u, middle.v}, {bottom.u, bottom.v}) *
                                spanning({top.x, top.y}, {middle.x, middle.y}, {bottom.x, bottom.y}).inverse();

    const int endRow = firstPixelFrom(bottom.y, target.height);
    for (int row = firstPixelFrom(top.y, target.height); row < endRow; ++row) {
        const double y = row + 0.5;
        const double longEdge = edgeAt(top, bottom, y);
        const double shortEdge = y < middle.y ? edgeAt(top, middle, y) : edgeAt(middle, bottom, y);
        const int endColumn = firstPixelFrom(std::max(longEdge, shortEdge), target.width);
        for (int column = firstPixelFrom(std::min(longEdge, shortEdge), target.width); column < endColumn; ++column) {
            Pixel source = top.color;
            if (texture) {
                const Pixel texel = sample(*texture, toTexture.apply(Vec2{column + 0.5, y}), material.filter);
                if (texel.a == 0) continue;
                source = combine(texel, source, product);
            }
            target.at(column, row) = blend(source, target.at(column, row), material.blendMode);
        }
    }
}

}  // namespace

Bitmap rasterize(const DrawList& list) {
    Bitmap target(list.width(), list.height());
    for (const Batch& batch : list.batches()) {
        const auto vertices = list.vertices(batch);
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            fillTriangle(target, {vertices[i], vertices[i + 1], vertices[i + 2]}, batch.material);
        }
    }
    return target;
}

}  // namespace zelkor
