// The look of the bubble that shields the hero or the necromancer.
#pragma once

#include "platform/display/sprite.h"

namespace zelkor {

// It starts hidden, and larger than it will be.
Sprite& addBubble(Group& view);
// It forms, and then tightens to `scale`.
void showBubble(Sprite& bubble, double scale);

}  // namespace zelkor
