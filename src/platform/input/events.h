// What the player and the device tell the application.
#pragma once

#include <string>
#include <variant>

#include "platform/geometry.h"

namespace zelkor {

enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

struct TouchEvent {
    TouchPhase phase = TouchPhase::BEGAN;
    int id = 0;
    Vec2 position;  // content units
    Vec2 start;

    bool isOver() const { return phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED; }
};

enum class KeyPhase { DOWN, UP };

// Names: letters and digits as they are, "space", "left", "right", "up", "down", "back" (Escape), "enter",
// "deleteBack", "volumeUp", "volumeDown", and a controller's "buttonA", "buttonB", "buttonX", "buttonY", "buttonStart".
struct KeyEvent {
    std::string keyName;
    KeyPhase phase = KeyPhase::DOWN;
    // A release that losing the focus made: the key was not let go over the game, so it starts nothing.
    bool cancelled = false;
};

struct AxisEvent {
    int device = 0;
    int axis = 0;      // 1 is across and 2 down, on the left stick
    double value = 0;  // -1 to 1
};

struct ControllerEvent {
    int device = 0;
    bool isConnected = true;
};

struct WheelEvent {
    Vec2 position;
    double notches = 0;  // positive away from the player, which scrolls up
};

enum class Orientation { LANDSCAPE_LEFT, LANDSCAPE_RIGHT };

// EXIT comes once, last, however the application ends: by its own wish, a closed window or a signal.
// DEACTIVATE: the application still shows, but the player has turned to something else, a message or another window
// over it, and what they held is let go of. ACTIVATE: they have come back to it, and the keyboard is theirs again. It
// may also come when the window first takes the keyboard, with no DEACTIVATE before it.
enum class SystemEvent { START, SUSPEND, RESUME, DEACTIVATE, ACTIVATE, EXIT };

// The releases of what is held will never reach the game, so it is let go of: the window no longer hears the
// keyboard, or a modal takes the input.
struct FocusLost {};

using InputEvent =
    std::variant<TouchEvent, KeyEvent, AxisEvent, ControllerEvent, WheelEvent, Orientation, SystemEvent, FocusLost>;

}  // namespace zelkor
