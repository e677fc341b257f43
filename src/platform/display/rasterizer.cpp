#include "platform/display/rasterizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>

#include "platform/display/transform.h"

namespace zelkor {
namespace {

// A pixel's red, blue, green and alpha, worked on all at once. That order takes a single shift to unpack.
using Channels [[gnu::vector_size(8)]] = std::uint16_t;
constexpr int ALPHA = 3;
static_assert(std::endian::native == std::endian::little);

Channels channelsOf(Pixel pixel) {
    const std::uint64_t bytes = std::bit_cast<std::uint32_t>(pixel);
    return std::bit_cast<Channels>((bytes | bytes << 24) & 0x00ff'00ff'00ff'00ff);
}

Pixel opaquePixel(Channels channels) {
    const auto words = std::bit_cast<std::uint64_t>(channels);
    return std::bit_cast<Pixel>(static_cast<std::uint32_t>(words | words >> 24 | 0xff00'0000));
}

// Of two values from 0 to 255 that stand for 0 to 1. The shifts are a rounded division by 255.
Channels product(Channels a, Channels b) {
    const Channels whole = a * b + 128;
    return (whole + (whole >> 8)) >> 8;
}

Channels blend(Channels over, Channels under, BlendMode mode) {
    const Channels transparency = 255 - (Channels{} + over[ALPHA]);
    switch (mode) {
        case BlendMode::NORMAL: break;
        case BlendMode::ADD: return over + under < 255 ? over + under : 255;
        case BlendMode::MULTIPLY: return product(under, over + transparency);
        case BlendMode::SCREEN: return over + product(under, 255 - over);
    }
    return over + product(under, transparency);
}

// A coordinate in a bitmap's pixels, in fixed point.
using Fixed = std::int64_t;
constexpr int FRACTION_BITS = 32;
constexpr Fixed ONE_PIXEL = Fixed{1} << FRACTION_BITS;

// The limit is for a sliver of a triangle, across which the picture races by.
Fixed toFixed(double pixels) {
    constexpr double LIMIT = 1 << 16;
    return static_cast<Fixed>(std::clamp(pixels, -LIMIT, LIMIT) * ONE_PIXEL);
}

int wholePart(Fixed value) {
    return static_cast<int>(value >> FRACTION_BITS);
}

// Goes from one colour to the other by the fraction of `place`.
Channels mix(Channels from, Channels to, Fixed place) {
    const Channels weight = Channels{} + static_cast<std::uint8_t>(place >> (FRACTION_BITS - 8));
    return (from * (256 - weight) + to * weight + 128) >> 8;
}

Channels sample(const Bitmap& bitmap, Fixed x, Fixed y, Filter filter) {
    const Fixed toCenter = filter == Filter::LINEAR ? ONE_PIXEL / 2 : 0;
    x = std::clamp<Fixed>(x - toCenter, 0, (bitmap.width - 1) * ONE_PIXEL);
    y = std::clamp<Fixed>(y - toCenter, 0, (bitmap.height - 1) * ONE_PIXEL);
    const int left = wholePart(x);
    const int top = wholePart(y);
    if (filter == Filter::NEAREST) return channelsOf(bitmap.at(left, top));

    const int right = wholePart(x + ONE_PIXEL - 1);
    const int bottom = wholePart(y + ONE_PIXEL - 1);
    return mix(mix(channelsOf(bitmap.at(left, top)), channelsOf(bitmap.at(right, top)), x),
               mix(channelsOf(bitmap.at(left, bottom)), channelsOf(bitmap.at(right, bottom)), x), y);
}

// The picture is sampled at `start` for the first pixel, and `step` further on for each next one.
void fillRun(std::span<Pixel> run, Material material, Channels color, Vec2 start, Vec2 step) {
    const Bitmap* texture = material.picture ? &material.picture->bitmap() : nullptr;
    const Fixed stepX = toFixed(step.x);
    const Fixed stepY = toFixed(step.y);
    Fixed x = toFixed(start.x);
    Fixed y = toFixed(start.y);
    for (Pixel& pixel : run) {
        const Channels source = texture ? product(sample(*texture, x, y, material.filter), color) : color;
        if (source[ALPHA] != 0) pixel = opaquePixel(blend(source, channelsOf(pixel), material.blendMode));
        x += stepX;
        y += stepY;
    }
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

    const Transform toTexture = Transform::scaleThenMove(material.picture ? material.picture->size() : Vec2{}, {}) *
                                spanning({top.u, top.v}, {middle.u, middle.v}, {bottom.u, bottom.v}) *
                                spanning({top.x, top.y}, {middle.x, middle.y}, {bottom.x, bottom.y}).inverse();

    const int endRow = firstPixelFrom(bottom.y, target.height);
    for (int row = firstPixelFrom(top.y, target.height); row < endRow; ++row) {
        const double y = row + 0.5;
        const double longEdge = edgeAt(top, bottom, y);
        const double shortEdge = y < middle.y ? edgeAt(top, middle, y) : edgeAt(middle, bottom, y);
        const int first = firstPixelFrom(std::min(longEdge, shortEdge), target.width);
        const int end = firstPixelFrom(std::max(longEdge, shortEdge), target.width);
        if (first >= end) continue;
        fillRun({&target.at(first, row), static_cast<std::size_t>(end - first)}, material, channelsOf(top.color),
                toTexture.apply(Vec2{first + 0.5, y}), toTexture.xAxis);
    }
}

}  // namespace

Bitmap rasterize(const DrawList& list) {
    Bitmap target(list.width(), list.height());
    for (const Batch& batch : list.batches()) {
        const std::vector<Vertex>& vertices = batch.vertices;
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            fillTriangle(target, {vertices[i], vertices[i + 1], vertices[i + 2]}, batch.material);
        }
    }
    return target;
}

}  // namespace zelkor
