// Tweens that follow one another, written as a list rather than as callbacks within callbacks.
#pragma once

#include <vector>

#include "platform/display/node.h"

namespace zelkor {

// Each step starts when the one before is complete, and `onComplete` follows the last. The steps' own `onComplete`
// is not called. Cancelling the node's tweens ends the chain.
void tweenInTurn(Node& node, std::vector<TweenParams> steps, Callback onComplete = {});

}  // namespace zelkor
