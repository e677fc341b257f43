// The pump: a quick bounce of a node's scale that marks a change. A new one replaces one that is running.
#pragma once

#include "platform/display/node.h"

namespace zelkor {

// To the scale `peak` and back to 1.
void pumpObject(Node& node, double peak, Callback onComplete = {});
// The vertical scale alone.
void pumpObjectY(Node& node, double peak, Callback onComplete = {});

}  // namespace zelkor
