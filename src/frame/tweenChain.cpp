/*
 * Plays tweens in sequence: each call starts the first step and leaves the rest to that step's
 * completion callback, which calls the function again.
 */
#include "frame/tweenChain.h"

namespace zelkor {

void tweenInTurn(Node& node, std::vector<TweenParams> steps, Callback onComplete) {
    if (steps.empty()) {
        // Reached after the last step, and at once for an empty list.
        if (onComplete) onComplete();
        return;
    }
    TweenParams first = std::move(steps.front());
    steps.erase(steps.begin());
    first.onComplete = [&node, rest = std::move(steps), last = std::move(onComplete)] {
        tweenInTurn(node, rest, last);
    };
    node.tween(std::move(first));
}

}  // namespace zelkor
