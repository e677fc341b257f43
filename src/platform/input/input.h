// Delivers touches, keys, controller axes and system events at the start of each frame.
#pragma once

#include <optional>

#include "platform/input/events.h"
#include "platform/listeners.h"

namespace zelkor {

class Input {
public:
    // Touches that no node consumed.
    Listeners<const TouchEvent&> touches;
    Listeners<const AxisEvent&> axes;
    Listeners<Orientation> orientationChanges;
    Listeners<SystemEvent> systemEvents;
    // Answers whether the key was handled. An unhandled "back" ends the application, as it does on a phone.
    std::function<bool(const KeyEvent&)> onKey;

    // Until then a second finger is ignored.
    void enableMultitouch();
    // Sends the rest of a touch to `node` alone, until the touch is over, the focus released or the node removed.
    void setFocus(Node& node, int touchId);
    // Lets go of every touch that `node` holds.
    void releaseFocus(const Node& node);

    // The first connected controller, as `AxisEvent::device` names it.
    std::optional<int> controller() const;
    Orientation orientation() const;
};

extern Input* g_input;

}  // namespace zelkor
