// Shows the stage in a window, letterboxed. A game without a window needs none: `Stage::capture` draws by itself.
#pragma once

#include <memory>

#include "platform/geometry.h"

struct SDL_Window;

namespace zelkor {

class Stage;

class Renderer {
public:
    // Both must outlive the renderer. A window that can't be drawn into is an `Error`.
    Renderer(Stage& stage, SDL_Window& window);
    ~Renderer();

    // Draws and presents one frame, which may wait for the monitor.
    void draw();
    // Lets go of what it draws with, without a word to a display that is gone, which would never answer. Nothing is
    // drawn from then on.
    void abandon();

    // From the window's coordinates, as mouse events give them, to content units.
    Vec2 windowToContent(Vec2 point) const;

private:
    class Output;

    Stage& stage_;
    SDL_Window& window_;
    std::unique_ptr<Output> output_;
};

}  // namespace zelkor
