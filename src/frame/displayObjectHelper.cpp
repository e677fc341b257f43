#include "frame/displayObjectHelper.h"

#include "platform/input/input.h"

namespace zelkor {

void setAnchor(Node& node, std::optional<int> key) {
    if (!key) throw Error("Bad call to setAnchor: number expected, got nil");
    if (*key < 1 || *key > 9) throw Error("Bad call to setAnchor: number from 1 to 9 expected");
    const int column = (*key - 1) % 3;
    const int row = (*key - 1) / 3;
    node.setAnchor(Vec2{column, row} / 2);
}

void grabFocus(Node& node, const TouchEvent& touch) {
    g_input->setFocus(node, touch.id);
}

void releaseFocus(const Node& node) {
    g_input->releaseFocus(node);
}

}  // namespace zelkor
