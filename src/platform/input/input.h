// Delivers touches, keys, controller axes and system events at the start of each frame.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/display/touchDispatcher.h"
#include "platform/input/events.h"
#include "platform/input/modal.h"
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

    explicit Input(Stage& stage) : dispatcher_(stage) {}

    // Until then a second finger is ignored.
    void enableMultitouch() { isMultitouch_ = true; }
    // Sends the rest of a touch to `node` alone, until the touch is over, the focus released or the node removed.
    void setFocus(Node& node, int touchId);
    // Lets go of every touch that `node` holds.
    void releaseFocus(const Node& node);

    // The first connected controller, as `AxisEvent::device` names it.
    std::optional<int> controller() const;
    Orientation orientation() const { return orientation_; }
    bool isSuspended() const { return isSuspended_; }

    // The game is told that whatever was held is released, and hears nothing more until the modal's owner is gone.
    void beginModal(Modal modal);

    // Queues an event for the next frame. A touch's `start` is filled in on delivery.
    void post(const InputEvent& event);
    bool hasPendingEvents() const { return !queue_.empty(); }
    // Once a frame. A release, and all that is queued behind it, waits until two frames after its press, so that
    // code which looks at what is held once a frame sees even the shortest tap.
    void deliver();

private:
    struct HeldKey {
        std::int64_t since = 0;  // the frame of the press
        bool wasHandled = false;
    };
    struct HeldTouch {
        std::int64_t since = 0;
        TouchEvent latest;
    };

    bool isEarlyRelease(const InputEvent& event) const;
    std::optional<Modal> frontModal();

    void handle(const TouchEvent& event);
    void handle(const KeyEvent& event);
    void handle(const AxisEvent& event);
    void handle(const ControllerEvent& event);
    void handle(const WheelEvent& event);
    void handle(Orientation orientation);
    void handle(SystemEvent event);
    void handle(FocusLost);

    void sendTouch(const TouchEvent& event);
    bool sendKey(const KeyEvent& event) const;
    void centerAxes(int device);
    void releaseAll();

    std::deque<InputEvent> queue_;
    std::int64_t frame_ = 0;
    TouchDispatcher dispatcher_;
    std::vector<Modal> modals_;
    std::map<std::string, HeldKey> heldKeys_;
    std::map<int, HeldTouch> heldTouches_;
    std::map<int, std::set<int>> tiltedAxes_;  // by device
    std::vector<int> controllers_;
    Orientation orientation_ = Orientation::LANDSCAPE_RIGHT;
    bool isMultitouch_ = false;
    bool isSuspended_ = false;
};

extern Input* g_input;

}  // namespace zelkor
