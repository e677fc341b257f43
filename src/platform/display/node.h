// The display list: a tree of nodes in which a parent owns its children and later children are drawn in front.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/transform.h"
#include "platform/geometry.h"
#include "platform/input/events.h"
#include "platform/owner.h"
#include "platform/time/tween.h"

namespace zelkor {

class Body;
class Group;
class Painter;
class Picture;
struct BodyParams;

// Points of a node's bounds, as shares of their width and height.
namespace Anchor {
inline constexpr Vec2 TOP_LEFT{0, 0}, TOP_CENTER{0.5, 0}, TOP_RIGHT{1, 0};
inline constexpr Vec2 CENTER_LEFT{0, 0.5}, CENTER{0.5, 0.5}, CENTER_RIGHT{1, 0.5};
inline constexpr Vec2 BOTTOM_LEFT{0, 1}, BOTTOM_CENTER{0.5, 1}, BOTTOM_RIGHT{1, 1};
}  // namespace Anchor

struct Mask {
    const Picture* picture = nullptr;
    Transform toNode;  // from the picture's pixels
};

class Node : public Owner {
public:
    // Where the anchor point stands in the parent. Until it is anchored, that is a leaf's centre or a group's origin.
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;     // drawn as if clamped to 0..1
    bool isVisible = true;

    // Answers whether it consumed the touch. A touch goes to the frontmost leaf under it, up through that leaf's
    // parents, and on to the leaves behind. Hidden and fully transparent nodes are passed over.
    std::function<bool(const TouchEvent&)> onTouch;

    Node();
    ~Node() override;

    Vec2 position() const { return {x, y}; }
    void setPosition(Vec2 point) { x = point.x, y = point.y; }
    void setScale(double both) { xScale = yScale = both; }
    void setScale(double across, double down) { xScale = across, yScale = down; }

    // Picks a point of the present bounds and moves nothing. From then on `x` and `y` name that point, and scale and
    // rotation turn about it. A group's children stay relative to its origin.
    void setAnchor(Vec2 anchor);
    // Anchors the node and puts that point at `point`.
    void place(Vec2 anchor, Vec2 point);

    // In the node's own coordinates, before its scale and rotation. A group's include its hidden children.
    virtual Box localBounds() const = 0;
    double width() const { return localBounds().width(); }
    double height() const { return localBounds().height(); }
    // On the screen, with every transform above applied.
    Box contentBounds() const;
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }
    Vec2 localToContent(Vec2 point) const;
    Vec2 contentToLocal(Vec2 point) const;

    // From the node's own coordinates to its parent's, and to the screen's.
    Transform transform() const;
    Transform contentTransform() const;

    Group* parent() const { return parent_; }
    virtual const Group* asGroup() const { return nullptr; }
    // Whether this is `ancestor` or lies somewhere below it.
    bool isWithin(const Node& ancestor) const;
    void toFront();
    void toBack();

    // Takes the node and all below it out of the tree and the physics world at once, and ends what they own. The
    // memory is freed at the end of the frame, so a handler may remove its own caller. A second call does nothing.
    void remove();

    // Shows the node only where the mask's picture, centred on the node's origin, is bright. The mask is scaled and
    // shifted in the node's own coordinates.
    void setMask(std::string_view path, Vec2 scale = {1, 1}, Vec2 offset = {});
    const Mask* mask() const { return mask_.get(); }

    using Owner::tween;
    Tween tween(TweenParams params) { return tween(*this, std::move(params)); }
    // Fades out and in again, once in every `period` ms, until it is cancelled.
    Tween blink(double period, std::string tag = {});
    // Cancels every tween of which this node is the target.
    void cancelTweens();

    // The body and the node share one position and rotation. Adding a body replaces the old one.
    Body& addBody(const BodyParams& params);
    void removeBody();
    Body* body() const;

    // What a reader sees here, if the node is a text. A paragraph answers for its words.
    virtual std::optional<std::string> shownText() const { return std::nullopt; }

    // Whether the node itself is drawn and touched; one of its parents may still hide it.
    bool isShown() const { return isVisible && alpha > 0; }
    // A leaf draws itself, in its own coordinates and within its bounds.
    virtual void paint(Painter& /*painter*/) const {}
    // Whether a touch at this point of its own coordinates hits a leaf, or may reach a group's children.
    virtual bool admitsTouch(Vec2 point) const { return localBounds().contains(point); }
    // The mouse wheel was turned over the node, away from the player if positive. Answers whether it was used.
    virtual bool turnWheel(double /*notches*/) { return false; }

private:
    friend class Group;

    // Ends the life of the node and of all below it, and leaves the tree as it is.
    void retire();

    Group* parent_ = nullptr;
    Vec2 anchorPoint_;  // in the node's own coordinates
    std::unique_ptr<Mask> mask_;
    std::unique_ptr<Body> body_;
};

class Group : public Node {
public:
    // Makes a node in front of the other children. Its constructor runs before it has a parent.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // Moves a node here from wherever it is, in front of the other children. Its `x` and `y` stay as they are.
    void insert(Node& child);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    // From 0 at the back.
    Node& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }

    Box localBounds() const override;
    const Group* asGroup() const final { return this; }
    bool admitsTouch(Vec2 /*point*/) const override { return true; }

private:
    friend class Node;

    Node& adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> release(Node& child);

    std::vector<std::unique_ptr<Node>> children_;
};

// Removes the node if it is still there.
template <class T>
void removeIfPresent(const Ref<T>& node) {
    if (node) node->remove();
}

}  // namespace zelkor
