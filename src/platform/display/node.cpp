/*
 * Nodes are held by their parent in a list whose order is the drawing order, and moving one
 * between groups is a release followed by an adoption. Coordinates reach the screen by applying
 * the node's own transform first and then that of each parent in turn. A removal first retires the
 * whole subtree and then hands it to the stage, so references to it stay usable for the rest of
 * the frame.
 */
#include "platform/display/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/stage.h"
#include "platform/physics/physics.h"

namespace zelkor {

Node::Node() = default;

Node::~Node() = default;

void Node::setAnchor(Vec2 anchor) {
    const Box bounds = localBounds();
    const Vec2 point{std::lerp(bounds.left, bounds.right, anchor.x), std::lerp(bounds.top, bounds.bottom, anchor.y)};
    // The step between the old and the new anchor point, scaled and turned, is added to the
    // position, which cancels the jump. At scale 2, going from 0 to -5 in local x lowers `x` by
    // 10.
    setPosition(position() + transform().applyToDirection(point - anchorPoint_));
    anchorPoint_ = point;
}

void Node::place(Vec2 anchor, Vec2 point) {
    setAnchor(anchor);
    setPosition(point);
}

Box Node::contentBounds() const {
    return contentTransform().apply(localBounds());
}

Vec2 Node::localToContent(Vec2 point) const {
    return contentTransform().apply(point);
}

Vec2 Node::contentToLocal(Vec2 point) const {
    return contentTransform().inverse().apply(point);
}

Transform Node::transform() const {
    Transform result = Transform::scaleThenMove({xScale, yScale}, {});
    if (rotation != 0) {
        const double angle = rotation * std::numbers::pi / 180;
        const Vec2 turned{std::cos(angle), std::sin(angle)};
        result.xAxis = turned * xScale;
        // This is the x axis turned a further quarter. At 90 degrees the axes are (0, 1) and (-1,
        // 0), which is clockwise as y points down.
        result.yAxis = Vec2{-turned.y, turned.x} * yScale;
    }
    // Set last, as it needs the finished axes: the anchor point has to land exactly on the
    // position.
    result.origin = position() - result.applyToDirection(anchorPoint_);
    return result;
}

Transform Node::contentTransform() const {
    return parent_ ? parent_->contentTransform() * transform() : transform();
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::toFront() {
    if (parent_) parent_->insert(*this);
}

void Node::toBack() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Only the siblings that were behind the node shift, by one place, and keep their order: A, B,
    // C with C sent back becomes C, A, B.
    std::rotate(siblings.begin(), self, self + 1);
}

void Node::remove() {
    if (isGone()) return;
    retire();
    if (parent_) g_stage->discard(parent_->release(*this));
}

void Node::retire() {
    markGone();
    body_.reset();
    if (const Group* group = asGroup()) {
        for (const auto& child : group->children_) child->retire();
    }
}

void Node::setMask(std::string_view path, Vec2 scale, Vec2 offset) {
    const Picture& picture = g_stage->pictures().get(path);
    // Applied before the scale and the offset, so the mask grows about the picture's middle and
    // not its corner.
    const Transform centering{.origin = -picture.size() / 2};
    mask_ = std::make_unique<Mask>(Mask{&picture, Transform::scaleThenMove(scale, offset) * centering});
}

Tween Node::blink(double period, std::string tag) {
    return isGone() ? Tween() : g_tweens->startBlink(*this, period, std::move(tag));
}

void Node::cancelTweens() {
    g_tweens->cancelTarget(*this);
}

void Group::insert(Node& child) {
    if (child.isGone()) return;
    if (!child.parent_) throw Error("a node can't be inserted before it has been added to a group");
    // This also refuses the group itself. A group placed below itself would form a ring of owners
    // that no root holds.
    if (isWithin(child)) throw Error("a group can't be inserted into itself");
    adopt(child.parent_->release(child));
}

void Group::removeChildren() {
    if (isGone()) return;
    while (!children_.empty()) children_.back()->remove();
}

Box Group::localBounds() const {
    std::optional<Box> all;
    for (const auto& child : children_) {
        const Box bounds = child->localBounds();
        const bool isEmpty = bounds.width() == 0 && bounds.height() == 0;
        // Without this, an empty group or text would stretch the bounds to wherever it stands. A
        // child with only one side of zero still counts.
        if (isEmpty) continue;
        const Box placed = child->transform().apply(bounds);
        all = all ? boxAround(*all, placed) : placed;
    }
    return all.value_or(Box{});
}

Node& Group::adopt(std::unique_ptr<Node> child) {
    Node& node = *child;
    // A group that is gone takes no children, but `add` must still return a usable reference, so
    // the newcomer is retired and left to the stage. A node that removed itself in its own
    // constructor goes the same way.
    if (isGone()) node.retire();
    if (node.isGone()) {
        g_stage->discard(std::move(child));
    } else {
        node.parent_ = this;
        children_.push_back(std::move(child));
    }
    return node;
}

std::unique_ptr<Node> Group::release(Node& child) {
    // Young nodes are the likeliest to go, and they are at the end.
    const auto found = std::ranges::find(children_.rbegin(), children_.rend(), &child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> released = std::move(*found);
    // The base of a reverse iterator lies one element past it, hence the step before the
    // conversion. The child must be in this group, as the search result is used unchecked.
    children_.erase(std::next(found).base());
    child.parent_ = nullptr;
    return released;
}

}  // namespace zelkor
