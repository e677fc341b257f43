/*
 * Walks the stage's tree, then its overlay, and turns each leaf that can be seen into coloured
 * triangles in target pixels. A leaf paints itself through the Painter calls, which place its
 * polygon with the transform and alpha that visit() has just stored. The polygon is then cut by
 * the masks above the leaf, and each piece joins a batch of its material. The ink is not reset
 * between leaves, so a leaf that sets none is drawn in the last one set.
 */
#include "platform/display/drawList.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/display/painter.h"
#include "platform/display/stage.h"

namespace zelkor {
namespace {

// Art at whole and half positions would put its pixels' edges exactly on the points that are sampled, and rounding
// would make some of them wider than others. Everything is drawn this many target pixels aside.
constexpr double TIE_BREAK = 1.0 / 32;

// How far inside its cell a picture is sampled, in its own pixels, so that no neighbour shows.
constexpr double cellInset(Filter filter) {
    // A linear sample blends neighbouring pixels, so it must stay on the centre of the cell's
    // outermost pixel, half a pixel in. A nearest sample needs only to be off the border.
    return filter == Filter::LINEAR ? 0.5 : 1.0 / 256;
}

// The two travel together, so that a corner made by a cut gets the texture of the very place where
// it lies.
struct Corner {
    Vec2 point;
    Vec2 texture;
};

using Polygon = std::vector<Corner>;

// The part of a convex polygon in which `depth` is not negative.
Polygon cut(const Polygon& polygon, auto depth) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const double fromDepth = depth(from.point);
        const double toDepth = depth(to.point);
        // A corner exactly on the border is kept here, and its product of 0 below adds no second
        // one. With depths of 3 and -1 the new corner lies 3 / (3 + 1) = 0.75 of the way along the
        // edge.
        if (fromDepth >= 0) kept.push_back(from);
        if (fromDepth * toDepth < 0) {
            const double share = fromDepth / (fromDepth - toDepth);
            kept.push_back(
                {from.point + (to.point - from.point) * share, from.texture + (to.texture - from.texture) * share});
        }
    }
    return kept;
}

// Four cuts, one for each side; a convex polygon stays convex through them. One that lies outside
// comes back with fewer than three corners, which addMasked() drops.
Polygon clip(Polygon polygon, const Box& box) {
    polygon = cut(polygon, [&box](Vec2 point) { return point.x - box.left; });
    polygon = cut(polygon, [&box](Vec2 point) { return box.right - point.x; });
    polygon = cut(polygon, [&box](Vec2 point) { return point.y - box.top; });
    return cut(polygon, [&box](Vec2 point) { return box.bottom - point.y; });
}

Polygon mapped(Polygon polygon, const Transform& transform) {
    for (Corner& corner : polygon) corner.point = transform.apply(corner.point);
    return polygon;
}

// Needs at least one corner. It starts from that corner and not from an empty box, which would
// draw the origin into the bounds.
Box boundsOf(const Polygon& polygon) {
    const auto dot = [](Vec2 point) { return Box{point.x, point.y, point.x, point.y}; };
    Box bounds = dot(polygon.front().point);
    for (const Corner& corner : polygon) bounds = boxAround(bounds, dot(corner.point));
    return bounds;
}

// The components are scaled by the opacity along with the alpha, so none is ever larger than the
// alpha. With color.a at 51 and an alpha of 1 the opacity is 0.2: a red of 200 becomes 40, and the
// alpha 51.
Pixel premultiplied(Color color, double alpha) {
    const double opacity = std::clamp(color.a / 255.0, 0.0, 1.0) * alpha;
    const auto scaled = [opacity](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 255.0F) * opacity));
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(255)};
}

}  // namespace

class DrawList::Builder final : public Painter {
public:
    // Copies the list's size, which build() must therefore have set before.
    explicit Builder(DrawList& list) : list_(list), target_{0, 0, list.width_ + 0.0, list.height_ + 0.0} {}

    void visit(const Node& node, const Transform& parentToTarget, double parentAlpha) {
        if (!node.isShown()) return;
        const Transform toTarget = parentToTarget * node.transform();
        // An alpha above 1 counts as 1, so that no node makes up for a faint parent.
        const double alpha = parentAlpha * std::min(node.alpha, 1.0);
        // Nothing flat has an area to fill, and addMasked() could not invert the transform of a
        // mask placed by it.
        if (toTarget.isFlat()) return;

        // Holds for this node and all below it. Nothing returns between here and the pop at the
        // end, which keeps the stack matched to the path from the root.
        if (const Mask* mask = node.mask()) masks_.push_back({mask->picture, toTarget * mask->toNode});
        if (const Group* group = node.asGroup()) {
            // Later children come to lie over earlier ones. Only leaves are tested against the
            // target, each by its own bounds.
            for (int i = 0; i < group->numChildren(); ++i) visit(group->child(i), toTarget, alpha);
        } else if (overlap(toTarget.apply(node.localBounds()), target_)) {
            toTarget_ = toTarget;
            alpha_ = alpha;
            node.paint(*this);
        }
        if (node.mask()) masks_.pop_back();
    }

    // The colour ends up in the vertices and the blend mode in the material, so only a change of
    // the latter keeps shapes out of a common batch.
    void setInk(Color color, BlendMode blendMode) override {
        color_ = color;
        blendMode_ = blendMode;
    }

    void fillConvex(std::span<const Vec2> polygon) override {
        polygon_.clear();
        for (const Vec2 point : polygon) polygon_.push_back({toTarget_.apply(point), {}});
        // The filter stays at its default, so that flat shapes of one blend mode share a material.
        material_ = {.blendMode = blendMode_};
        addMasked(polygon_, alpha_, masks_);
    }

    void drawPicture(const Picture& picture, const Box& pixels, const Box& place, Filter filter) override {
        const double inset = cellInset(filter);
        // SDL refuses a whole batch for one corner outside the picture.
        const auto across = [&picture](double x) { return std::clamp(x / picture.size().x, 0.0, 1.0); };
        const auto down = [&picture](double y) { return std::clamp(y / picture.size().y, 0.0, 1.0); };
        // In a picture 100 pixels wide, a cell from 20 to 40 is sampled linearly from 0.205 to
        // 0.395.
        const auto texture = corners({across(pixels.left + inset), down(pixels.top + inset),
                                      across(pixels.right - inset), down(pixels.bottom - inset)});
        const auto points = corners(place);
        polygon_.clear();
        for (std::size_t i = 0; i < points.size(); ++i) polygon_.push_back({toTarget_.apply(points[i]), texture[i]});
        material_ = {&picture, filter, blendMode_};
        addMasked(polygon_, alpha_, masks_);
    }

private:
    struct PlacedMask {
        const Picture* picture;
        Transform toTarget;
    };

    // Applies the outermost mask and hands each piece on to the masks that remain. Brightnesses
    // multiply: two patches of 0.5 leave a quarter of the alpha. What no patch covers is not
    // drawn.
    void addMasked(const Polygon& polygon, double alpha, std::span<const PlacedMask> masks) {
        if (polygon.size() < 3) return;
        if (masks.empty()) return addTriangles(polygon, premultiplied(color_, alpha));

        const PlacedMask& mask = masks.front();
        // The patches are upright boxes only in the mask picture's own space, so the cutting is
        // done there and the pieces are moved back.
        const Polygon onMask = mapped(polygon, mask.toTarget.inverse());
        const Box bounds = boundsOf(onMask);
        for (const MaskPatch& patch : mask.picture->maskPatches()) {
            if (!overlap(bounds, patch.box)) continue;
            addMasked(mapped(clip(onMask, patch.box), mask.toTarget), alpha * patch.brightness, masks.subspan(1));
        }
    }

    void addTriangles(const Polygon& polygon, Pixel color) {
        if (color.a == 0) return;
        Batch& batch = batchFor(boundsOf(polygon));
        // A fan around the first corner, which is right only for convex polygons: four corners
        // give 0 1 2 and 0 2 3.
        for (std::size_t i = 2; i < polygon.size(); ++i) {
            for (const auto& [point, texture] : {polygon[0], polygon[i - 1], polygon[i]}) {
                batch.vertices.push_back({static_cast<float>(point.x), static_cast<float>(point.y),
                                          static_cast<float>(texture.x), static_cast<float>(texture.y), color});
            }
        }
    }

    // A shape may join an earlier batch of its material, as long as it overlaps nothing that is drawn in between.
    Batch& batchFor(const Box& bounds) {
        std::vector<Batch>& batches = list_.batches_;
        for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
            // Tested before the overlap, since a shape may well cover others of its own batch: its
            // vertices come after theirs.
            if (batch->material == material_) {
                batch->bounds = boxAround(batch->bounds, bounds);
                return *batch;
            }
            // The bounds enclose the whole batch, gaps included, so the search may stop too early.
            // That costs a draw call, but never the order.
            if (overlap(batch->bounds, bounds)) break;
        }
        // The reference holds only until the next batch is added, which may move them all.
        return batches.emplace_back(Batch{material_, bounds});
    }

    DrawList& list_;
    Box target_;
    std::vector<PlacedMask> masks_;

    // Of the leaf that is being painted.
    Transform toTarget_;
    double alpha_ = 1;
    Color color_;
    BlendMode blendMode_ = BlendMode::NORMAL;
    // Set by each painting call before addMasked(), for batchFor() to compare.
    Material material_;
    Polygon polygon_;
};

void DrawList::build(const Stage& stage, int pixelsPerUnit) {
    const Box& screen = stage.screen().bounds;
    width_ = static_cast<int>(std::lround(screen.width() * pixelsPerUnit));
    height_ = static_cast<int>(std::lround(screen.height() * pixelsPerUnit));
    batches_.clear();

    // Brings the screen's top left corner to the tie break: with left at -100 and 3 pixels per
    // unit, x moves by 300 + 1/32.
    const Vec2 origin = Vec2{TIE_BREAK, TIE_BREAK} - Vec2{screen.left, screen.top} * pixelsPerUnit;
    const Transform view = Transform::scaleThenMove({pixelsPerUnit, pixelsPerUnit}, origin);
    Builder builder(*this);
    builder.visit(stage, view, 1);
    // Visited last, so that it lies over the stage.
    builder.visit(stage.overlay(), view, 1);
}

}  // namespace zelkor
