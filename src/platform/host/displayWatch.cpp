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

}  // namespace

DisplayWatch::~DisplayWatch() {
    if (isWatching_ && !hasLostDisplay) XSetIOErrorHandler(nullptr);
}

void DisplayWatch::watch(SDL_Window& window) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(carryOn);
    XSetIOErrorExitHandler(info.info.x11.display, noteLoss, nullptr);
    isWatching_ = true;
}

bool DisplayWatch::isLost() const {
    return isWatching_ && hasLostDisplay;
}

}  // namespace zelkor
