/*
 * Drains SDL's event queue and posts at most one `InputEvent` for each SDL event, in the order
 * they arrive; whatever has no counterpart becomes `nullopt` and is dropped. Mouse and finger
 * positions go through the renderer, so they leave here in content coordinates, and keys and
 * controller buttons both become named key events. Two maps carry state between events: the touch
 * ids of fingers that are down, and the open controllers with the last stick values reported.
 */
#include "platform/host/desktopInput.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "platform/display/renderer.h"
#include "platform/input/input.h"

namespace zelkor {
namespace {

// Never clashes with a finger, whose ids start at 1.
constexpr int MOUSE_TOUCH_ID = 0;
constexpr double DEAD_ZONE = 0.2;  // as a share of a stick's travel
constexpr double STICK_STEPS = 64;

struct Name {
    int code;
    const char* name;
};

// Several codes may share a name: both Enter keys are "enter", and Escape is "back" like the
// controller's back button.
constexpr Name KEY_NAMES[] = {
    {SDLK_SPACE, "space"},
    {SDLK_LEFT, "left"},
    {SDLK_RIGHT, "right"},
    {SDLK_UP, "up"},
    {SDLK_DOWN, "down"},
    {SDLK_ESCAPE, "back"},
    {SDLK_RETURN, "enter"},
    {SDLK_KP_ENTER, "enter"},
    {SDLK_BACKSPACE, "deleteBack"},
    {SDLK_VOLUMEUP, "volumeUp"},
    {SDLK_VOLUMEDOWN, "volumeDown"},
};

constexpr Name BUTTON_NAMES[] = {
    {SDL_CONTROLLER_BUTTON_A, "buttonA"},         {SDL_CONTROLLER_BUTTON_B, "buttonB"},
    {SDL_CONTROLLER_BUTTON_X, "buttonX"},         {SDL_CONTROLLER_BUTTON_Y, "buttonY"},
    {SDL_CONTROLLER_BUTTON_START, "buttonStart"}, {SDL_CONTROLLER_BUTTON_BACK, "back"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left"},    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "up"},        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down"},
};

std::optional<std::string> lookUp(std::span<const Name> names, int code) {
    const auto found = std::ranges::find(names, code, &Name::code);
    return found == names.end() ? std::nullopt : std::optional<std::string>(found->name);
}

std::optional<std::string> nameOf(const SDL_Keysym& key) {
    // Digits go by position, because some layouts need Shift for them.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0) return SDL_GetScancodeName(key.scancode);
    // SDL's codes for letters are their lowercase ASCII characters, and Shift does not change
    // them.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return std::string(1, static_cast<char>(key.sym));
    return lookUp(KEY_NAMES, key.sym);
}

// Takes the optional name as the lookups return it, so a key or button without a name yields no
// event.
std::optional<InputEvent> keyEvent(std::optional<std::string> name, Uint8 state) {
    if (!name) return std::nullopt;
    return KeyEvent{std::move(*name), state == SDL_PRESSED ? KeyPhase::DOWN : KeyPhase::UP};
}

std::optional<InputEvent> windowEvent(Uint8 change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return SystemEvent::DEACTIVATE;
        case SDL_WINDOWEVENT_FOCUS_GAINED: return SystemEvent::ACTIVATE;
        case SDL_WINDOWEVENT_MINIMIZED: return SystemEvent::SUSPEND;
        // A window can leave the minimized state straight into the maximized one, so both count as
        // resuming.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SystemEvent::RESUME;
        default: return std::nullopt;
    }
}

// 0 inside the dead zone, and rising from there in steps that a trembling stick stays within.
double stickValue(Sint16 raw) {
    // Dividing by what lies beyond the dead zone lets the value start at 0 and still reach 1. A
    // raw 16384 is about 0.5 of the travel, gives 0.375, and rounds to 24 of 64 steps. The clamp
    // also catches -32768, whose size slightly exceeds the axis maximum.
    const double beyond = (std::abs(raw) / double{SDL_JOYSTICK_AXIS_MAX} - DEAD_ZONE) / (1 - DEAD_ZONE);
    const double value = std::round(std::clamp(beyond, 0.0, 1.0) * STICK_STEPS) / STICK_STEPS;
    return raw < 0 ? -value : value;
}

}  // namespace

// Closes its SDL handle when it is destroyed. The stick values start at 0, so a stick at rest
// reports nothing after connecting.
struct DesktopInput::Controller {
    explicit Controller(SDL_GameController* opened) : handle(opened, SDL_GameControllerClose) {}

    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> handle;
    std::array<double, 2> leftStick{};
};

DesktopInput::DesktopInput(SDL_Window& window, const Renderer& renderer) : window_(window), renderer_(renderer) {}

// Defined here, where `Controller` is complete, as the map's `unique_ptr`s need it to delete their
// objects.
DesktopInput::~DesktopInput() = default;

void DesktopInput::poll(Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (const std::optional<InputEvent> translated = translate(event)) input.post(*translated);
    }
}

std::optional<InputEvent> DesktopInput::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return SystemEvent::EXIT;
        case SDL_WINDOWEVENT: return windowEvent(event.window.event);
        case SDL_KEYDOWN:
        // Repeats are dropped, so holding a key gives one DOWN and, on release, one UP.
        case SDL_KEYUP: return event.key.repeat ? std::nullopt : keyEvent(nameOf(event.key.keysym), event.key.state);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return mouseTouch(event.button.state == SDL_PRESSED ? TouchPhase::BEGAN : TouchPhase::ENDED,
                              {event.button.x, event.button.y}, event.button.button == SDL_BUTTON_LEFT);
        case SDL_MOUSEMOTION:
            // Motion without the left button held is no touch, because a finger cannot hover.
            return mouseTouch(TouchPhase::MOVED, {event.motion.x, event.motion.y},
                              (event.motion.state & SDL_BUTTON_LMASK) != 0);
        case SDL_MOUSEWHEEL:
            // `preciseY` keeps the fractions of a notch that smooth wheels and touchpads send.
            return WheelEvent{renderer_.windowToContent({event.wheel.mouseX, event.wheel.mouseY}),
                              event.wheel.preciseY};
        case SDL_FINGERDOWN: return fingerTouch(TouchPhase::BEGAN, event);
        case SDL_FINGERMOTION: return fingerTouch(TouchPhase::MOVED, event);
        case SDL_FINGERUP: return fingerTouch(TouchPhase::ENDED, event);
        case SDL_CONTROLLERDEVICEADDED: return connect(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return disconnect(event.cdevice.which);
        case SDL_CONTROLLERAXISMOTION: return tilt(event);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return keyEvent(lookUp(BUTTON_NAMES, event.cbutton.button), event.cbutton.state);
        default: return std::nullopt;
    }
}

std::optional<InputEvent> DesktopInput::mouseTouch(TouchPhase phase, Vec2 point, bool isLeftButton) const {
    if (!isLeftButton) return std::nullopt;
    return TouchEvent{phase, MOUSE_TOUCH_ID, renderer_.windowToContent(point)};
}

std::optional<InputEvent> DesktopInput::fingerTouch(TouchPhase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Each press gets a fresh number, so a finger id that SDL uses again still counts as a new
    // touch.
    if (phase == TouchPhase::BEGAN) touchIds_[finger.fingerId] = ++lastTouchId_;
    // A move or release whose press was not seen here is ignored; without this test the next line
    // would insert an id of 0, the mouse's.
    if (!touchIds_.contains(finger.fingerId)) return std::nullopt;
    const int id = touchIds_[finger.fingerId];
    // The id is copied first, since the ENDED event still has to carry it.
    if (phase == TouchPhase::ENDED) touchIds_.erase(finger.fingerId);

    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window_, &width, &height);
    // SDL gives finger positions as shares of the window: 0.25 in a window 800 wide is 200.
    return TouchEvent{phase, id, renderer_.windowToContent({double{finger.x} * width, double{finger.y} * height})};
}

std::optional<InputEvent> DesktopInput::connect(int index) {
    SDL_GameController* opened = SDL_GameControllerOpen(index);
    if (!opened) return std::nullopt;
    // SDL announces a new controller by its index, but its later events carry the instance id, so
    // the map is keyed by that id.
    const int device = SDL_JoystickGetDeviceInstanceID(index);
    controllers_[device] = std::make_unique<Controller>(opened);
    return ControllerEvent{device, true};
}

std::optional<InputEvent> DesktopInput::disconnect(int device) {
    // Erasing the entry also closes the controller.
    controllers_.erase(device);
    return ControllerEvent{device, false};
}

std::optional<InputEvent> DesktopInput::tilt(const SDL_Event& event) {
    const SDL_ControllerAxisEvent& motion = event.caxis;
    const auto controller = controllers_.find(motion.which);
    // Only the left stick's axes, 0 and 1, get through. The test also keeps `motion.axis` within
    // the two-element `leftStick`.
    if (controller == controllers_.end() || motion.axis > SDL_CONTROLLER_AXIS_LEFTY) return std::nullopt;
    const double value = stickValue(motion.value);
    // Stores the new value and compares it with the old, so movement within one step posts
    // nothing. Inside the dead zone a negative raw value gives -0.0, which equals 0.
    if (std::exchange(controller->second->leftStick[motion.axis], value) == value) return std::nullopt;
    // Axes are numbered from 1 in the event: 1 is horizontal, 2 vertical.
    return AxisEvent{motion.which, motion.axis + 1, value};
}

}  // namespace zelkor
