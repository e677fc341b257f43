// Turns what the mouse, fingers, keyboard, controllers and window do into the events that a phone would give.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/input/events.h"

struct SDL_Window;
union SDL_Event;

namespace zelkor {

class Input;
class Renderer;

class DesktopInput {
public:
    DesktopInput(SDL_Window& window, const Renderer& renderer);
    ~DesktopInput();

    void poll(Input& input);

private:
    struct Controller;

    std::optional<InputEvent> translate(const SDL_Event& event);
    std::optional<InputEvent> mouseTouch(TouchPhase phase, Vec2 point, bool isLeftButton) const;
    std::optional<InputEvent> fingerTouch(TouchPhase phase, const SDL_Event& event);
    std::optional<InputEvent> connect(int index);
    std::optional<InputEvent> disconnect(int device);
    std::optional<InputEvent> tilt(const SDL_Event& event);

    SDL_Window& window_;
    const Renderer& renderer_;
    std::map<std::int64_t, int> touchIds_;  // of the fingers that are down
    int lastTouchId_ = 0;
    std::map<int, std::unique_ptr<Controller>> controllers_;
};

}  // namespace zelkor
