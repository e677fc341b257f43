/*
 * Events wait in one queue until `deliver`, once a frame, hands them in order to the `handle` for
 * their type. Touches, keys and axes go to the front modal if there is one. Otherwise what is held
 * or tilted is recorded and the event goes on to the game through `sendTouch`, `sendKey` or
 * `axes`. Those records let `releaseAll` let go of everything when the focus is lost, the
 * application is suspended or deactivated, or a modal opens.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <utility>

#include "platform/native/system.h"

namespace zelkor {

Input* g_input = nullptr;

namespace {

// A key pressed in frame 10 holds back its release in frames 10 and 11, where the difference is 0
// and 1, and lets it through in frame 12.
constexpr int SHORTEST_PRESS_FRAMES = 2;

template <class Held, class Key>
bool isJustPressed(const Held& held, const Key& key, std::int64_t frame) {
    const auto found = held.find(key);
    return found != held.end() && frame - found->second.since < SHORTEST_PRESS_FRAMES;
}

}  // namespace

void Input::setFocus(Node& node, int touchId) {
    dispatcher_.setFocus(node, touchId);
}

void Input::releaseFocus(const Node& node) {
    dispatcher_.releaseFocus(node);
}

std::optional<int> Input::controller() const {
    return controllers_.empty() ? std::nullopt : std::optional(controllers_.front());
}

void Input::beginModal(Modal modal) {
    modals_.push_back(std::move(modal));
    // Queued, because the handler that opens a modal is often in the middle of an event itself.
    queue_.emplace_front(FocusLost{});
}

void Input::post(const InputEvent& event) {
    queue_.push_back(event);
}

void Input::deliver() {
    // Counts deliveries, not the scheduler's frames, which stand still during a suspension while
    // this goes on.
    ++frame_;
    while (!queue_.empty() && !isEarlyRelease(queue_.front())) {
        const InputEvent event = std::move(queue_.front());
        // Taken off before it is handled, since a handler may put a `FocusLost` at the front. What
        // handlers post is still delivered in this same call.
        queue_.pop_front();
        std::visit([this](const auto& alternative) { handle(alternative); }, event);
    }
}

bool Input::isEarlyRelease(const InputEvent& event) const {
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        return key->phase == KeyPhase::UP && isJustPressed(heldKeys_, key->keyName, frame_);
    }
    const auto* touch = std::get_if<TouchEvent>(&event);
    return touch && touch->phase == TouchPhase::ENDED && isJustPressed(heldTouches_, touch->id, frame_);
}

// Drops modals whose owner is gone, then answers a copy, so that a callback which opens another
// modal can't move the one it runs from.
std::optional<Modal> Input::frontModal() {
    std::erase_if(modals_, [](const Modal& modal) { return !modal.owner; });
    return modals_.empty() ? std::nullopt : std::optional(modals_.back());
}

void Input::handle(const TouchEvent& event) {
    if (const auto modal = frontModal()) return modal->onTouch(event);
    if (event.phase == TouchPhase::BEGAN) {
        if (heldTouches_.contains(event.id) || !(isMultitouch_ || heldTouches_.empty())) return;
        heldTouches_[event.id] = {frame_, {.start = event.position}};
    }
    const auto held = heldTouches_.find(event.id);
    // A touch that was ignored when it began, or already cancelled, has no entry, so the rest of
    // it is dropped.
    if (held == heldTouches_.end()) return;
    const TouchEvent touch{event.phase, event.id, event.position, held->second.latest.start};
    held->second.latest = touch;
    if (touch.isOver()) heldTouches_.erase(held);
    sendTouch(touch);
}

void Input::handle(const KeyEvent& event) {
    if (const auto modal = frontModal()) return modal->onKey(event);
    if (event.phase == KeyPhase::DOWN) {
        heldKeys_[event.keyName] = {frame_, sendKey(event)};
    } else if (const auto held = heldKeys_.extract(event.keyName)) {
        // The release is sent first, so the game hears it even if the press was handled. "back"
        // ends the application only if neither was.
        const bool wasHandled = sendKey(event) || held.mapped().wasHandled;
        if (!wasHandled && event.keyName == "back") g_system->requestExit();
    }
}

void Input::handle(const AxisEvent& event) {
    if (const auto modal = frontModal()) return modal->onAxis(event);
    if (event.value == 0) {
        tiltedAxes_[event.device].erase(event.axis);
    } else {
        tiltedAxes_[event.device].insert(event.axis);
    }
    axes.emit(event);
}

void Input::handle(const ControllerEvent& event) {
    const bool wasConnected = std::ranges::count(controllers_, event.device) > 0;
    if (event.isConnected == wasConnected) return;
    if (event.isConnected) return controllers_.push_back(event.device);
    // While it is still listed, or the game would ignore these as a stranger's.
    centerAxes(event.device);
    std::erase(controllers_, event.device);
}

void Input::handle(const WheelEvent& event) {
    if (!frontModal()) dispatcher_.dispatchWheel(event.position, event.notches);
}

void Input::handle(Orientation orientation) {
    orientation_ = orientation;
    orientationChanges.emit(orientation);
}

void Input::handle(SystemEvent event) {
    // Listeners aren't told here: `Platform::runFrame` sees the request and `Platform::exit` emits
    // EXIT, once.
    if (event == SystemEvent::EXIT) return g_system->requestExit();
    if (event == SystemEvent::SUSPEND || event == SystemEvent::RESUME) {
        const bool suspends = event == SystemEvent::SUSPEND;
        // A repeated SUSPEND, or a RESUME without one, goes no further.
        if (std::exchange(isSuspended_, suspends) == suspends) return;
        if (suspends) releaseAll();
    }
    if (event == SystemEvent::DEACTIVATE) releaseAll();
    systemEvents.emit(event);
}

void Input::handle(FocusLost) {
    releaseAll();
}

void Input::sendTouch(const TouchEvent& event) {
    if (!dispatcher_.dispatch(event)) touches.emit(event);
}

bool Input::sendKey(const KeyEvent& event) const {
    return onKey && onKey(event);
}

void Input::centerAxes(int device) {
    for (const int axis : std::exchange(tiltedAxes_[device], {})) axes.emit({device, axis, 0});
}

void Input::releaseAll() {
    // The records are emptied before anything is sent, so handlers find nothing held. Going round
    // `handle`, these releases reach the game even under a modal, and a cancelled "back" doesn't
    // end the application.
    for (const auto& [name, key] : std::exchange(heldKeys_, {})) sendKey({name, KeyPhase::UP, true});
    for (auto& [id, touch] : std::exchange(heldTouches_, {})) {
        touch.latest.phase = TouchPhase::CANCELLED;
        sendTouch(touch.latest);
    }
    for (const auto& [device, tilted] : tiltedAxes_) centerAxes(device);
}

}  // namespace zelkor
