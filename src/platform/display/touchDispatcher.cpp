#include "platform/display/touchDispatcher.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace zelkor {
namespace {

// Appends the nodes in the order in which they are asked, each once. `point` is in the parent's coordinates.
void collectHits(Node& node, Vec2 point, std::vector<Node*>& hits) {
    if (!node.isShown()) return;
    const Transform transform = node.transform();
    const Vec2 local = transform.inverse().apply(point);
    if (transform.isFlat() || !node.admitsTouch(local)) return;

    if (const Group* group = node.asGroup()) {
        for (int i = group->numChildren() - 1; i >= 0; --i) collectHits(group->child(i), local, hits);
        return;
    }
    for (Node* asked = &node; asked && std::ranges::find(hits, asked) == hits.end(); asked = asked->parent()) {
        hits.push_back(asked);
    }
}

// Plain pointers will do: a node that a handler removes is not freed before the end of the frame.
std::vector<Node*> nodesAt(Stage& stage, Vec2 point) {
    std::vector<Node*> hits;
    collectHits(stage.overlay(), point, hits);
    collectHits(stage, point, hits);
    return hits;
}

bool offer(const Node& node, const TouchEvent& event) {
    // A copy, because the handler may replace itself.
    const auto handler = node.onTouch;
    return !node.isGone() && handler && handler(event);
}

}  // namespace

bool TouchDispatcher::dispatch(const TouchEvent& event) {
    const bool isConsumed = deliver(event);
    if (event.isOver()) focus_.erase(event.id);
    return isConsumed;
}

bool TouchDispatcher::deliver(const TouchEvent& event) {
    if (const auto held = focus_.find(event.id); held != focus_.end() && held->second) {
        offer(*held->second, event);
        return true;
    }
    return std::ranges::any_of(nodesAt(stage_, event.position), [&](Node* node) { return offer(*node, event); });
}

bool TouchDispatcher::dispatchWheel(Vec2 position, double notches) {
    return std::ranges::any_of(nodesAt(stage_, position), [=](Node* node) { return node->turnWheel(notches); });
}

void TouchDispatcher::releaseFocus(const Node& node) {
    std::erase_if(focus_, [&node](const auto& held) { return held.second == &node; });
}

}  // namespace zelkor
