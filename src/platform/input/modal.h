// Something over the game that takes all of the player's input for as long as it is there.
#pragma once

#include "platform/input/events.h"
#include "platform/owner.h"

namespace zelkor {

struct Modal {
    Ref<Owner> owner;
    std::function<void(const TouchEvent&)> onTouch;
    std::function<void(const KeyEvent&)> onKey;
    std::function<void(const AxisEvent&)> onAxis;
};

}  // namespace zelkor
