// Conveniences for any node: anchors by number, and holding on to a touch.
#pragma once

#include <optional>

#include "platform/display/node.h"

namespace zelkor {

// As on a telephone's keypad: 1 is the top left, 5 the centre and 9 the bottom right. No number, or any other, is an
// `Error`.
void setAnchor(Node& node, std::optional<int> key);

void grabFocus(Node& node, const TouchEvent& touch);
void releaseFocus(const Node& node);

}  // namespace zelkor
