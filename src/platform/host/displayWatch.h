// Keeps the loss of the window's X display, or of the window itself where another program destroys it, from ending
// the program on the spot, as the X library would, so that the game can end as it does on a signal: saved.
#pragma once

struct SDL_Window;

namespace zelkor {

class DisplayWatch {
public:
    DisplayWatch() = default;
    // Once SDL has closed the display, the X library reports a lost display in its own way again. A display that was
    // lost stays watched until the process ends, since nothing can close it.
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

    // Watches the display of the window, if it is an X display.
    void watch(SDL_Window& window);

    // From then on the X library's calls on the display fail rather than end the program, but some of them, and some
    // of SDL's, wait for an answer that never comes: nothing more may be sent to it, nor a window closed on it. So it
    // is with a window that is gone: whatever is sent to it fails, and it can't be closed.
    bool isLost() const;
    // The window is gone, while its display goes on.
    bool isOnlyTheWindowLost() const;

private:
    bool isWatching_ = false;
};

}  // namespace zelkor
