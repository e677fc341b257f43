#include "platform/host/displayWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace zelkor {
namespace {

// Outside the watch, because the library's handlers belong to the whole process, and may be called after the watch is
// gone, on the way out.
bool hasLostDisplay = false;

// The library's own would print its line and end the program. The host tells of the loss, once.
int carryOn(Display* /*display*/) {
    return 0;
}

// Called where the library would end the program; it goes on from here with the display marked as broken.
void noteLoss(Display* /*display*/, void* /*data*/) {
    hasLostDisplay = true;
}

// The window, which another program may destroy under the game, and what handled the library's errors before: SDL,
// which gives the library its own handler back as it closes the display.
::Window watchedWindow = 0;
XErrorHandler otherErrors = nullptr;
bool hasLostWindow = false;

// The library's own handler, or SDL's, would end the program at the first request on a window that is gone. Whatever
// fails on the window is let pass, and a window or drawable that no longer exists marks it gone.
int noteWindowError(Display* display, XErrorEvent* error) {
    if (watchedWindow == 0 || error->resourceid != watchedWindow) return otherErrors ? otherErrors(display, error) : 0;
    if (error->error_code == BadWindow || error->error_code == BadDrawable) hasLostWindow = true;
    return 0;
}

}  // namespace

DisplayWatch::~DisplayWatch() {
    if (isWatching_ && !hasLostDisplay) XSetIOErrorHandler(nullptr);
    // SDL has put the library's own error handler back as it closed the display, unless the window was lost.
    if (!hasLostWindow) watchedWindow = 0;
}

void DisplayWatch::watch(SDL_Window& window) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(carryOn);
    XSetIOErrorExitHandler(info.info.x11.display, noteLoss, nullptr);
    watchedWindow = info.info.x11.window;
    hasLostWindow = false;
    otherErrors = XSetErrorHandler(noteWindowError);
    isWatching_ = true;
}

bool DisplayWatch::isLost() const {
    return isWatching_ && (hasLostDisplay || hasLostWindow);
}

bool DisplayWatch::isOnlyTheWindowLost() const {
    return isWatching_ && hasLostWindow && !hasLostDisplay;
}

}  // namespace zelkor
