// Finds the nodes under a touch and offers it to them, or sends it to the node that holds its focus.
#pragma once

#include <map>

#include "platform/display/node.h"

namespace zelkor {

class Stage;

class TouchDispatcher {
public:
    explicit TouchDispatcher(Stage& stage) : stage_(stage) {}

    // Answers whether a node consumed the touch. Consuming it does not take its focus; a focused touch is consumed.
    bool dispatch(const TouchEvent& event);
    // `notches` is positive away from the player. Answers whether a node under `position` used it.
    bool dispatchWheel(Vec2 position, double notches);

    void setFocus(Node& node, int touchId) { focus_[touchId] = &node; }
    void releaseFocus(const Node& node);

private:
    bool deliver(const TouchEvent& event);

    Stage& stage_;
    std::map<int, Ref<Node>> focus_;
};

}  // namespace zelkor
