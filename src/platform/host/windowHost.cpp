#include "platform/host/windowHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <signal.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <thread>
#include <tuple>
#include <utility>

#include "platform/audio/audio.h"
#include "platform/diagnostics.h"
#include "platform/display/picture.h"
#include "platform/display/renderer.h"
#include "platform/display/stage.h"
#include "platform/host/browser.h"
#include "platform/host/desktopInput.h"
#include "platform/input/input.h"
#include "platform/resources.h"
#include "platform/storage/disk.h"

namespace zelkor {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;
using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;
constexpr int TITLE_BAR_HEIGHT = 40;

// Wayland needs a runtime folder, unless its display is named by a full path. Without one, trying it only prints a
// complaint of its own beside ours.
void skipHopelessDrivers() {
    if (SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("XDG_RUNTIME_DIR")) return;
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    if (!wayland || wayland[0] != '/') SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen,dummy");
}

// With no display, SDL falls back on a driver that shows nothing. That is of use only to someone who asked for it.
bool isBlindByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// A whole number keeps every pixel of the art the same size.
int pixelsPerUnit(const Box& screen) {
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const double fit = std::min(desktop.w / screen.width(), (desktop.h - TITLE_BAR_HEIGHT) / screen.height());
    return std::max(1, static_cast<int>(fit));
}

WindowHandle openWindow(const WindowOptions& options, const Box& screen) {
    const int scale = pixelsPerUnit(screen);
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    WindowHandle window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         static_cast<int>(std::ceil(screen.width() * scale)),
                                         static_cast<int>(std::ceil(screen.height() * scale)), flags),
                        SDL_DestroyWindow);
    if (!window) throw Error(fmt::format("can't open a window: {}", SDL_GetError()));
    // A window without its icon is still a window.
    std::error_code ignored;
    const std::optional<std::string> icon = readPlainFile(resourcePath("icon.png"), MAX_PICTURE_BYTES, ignored);
    if (SDL_Surface* picture = icon ? IMG_Load_RW(SDL_RWFromConstMem(icon->data(), std::ssize(*icon)), 1) : nullptr) {
        SDL_SetWindowIcon(window.get(), picture);
        SDL_FreeSurface(picture);
    }
    return window;
}

// SIGINT and SIGTERM ask for a quit, and so does a terminal that hangs up on the game. The host, rather than SDL, takes
// them, so that what takes them is not given back to the default, which ends the process, as the game ends.
constexpr std::array QUIT_SIGNALS{SIGINT, SIGTERM, SIGHUP};

volatile sig_atomic_t isQuitAsked = 0;

void noteQuit(int /*signal*/) {
    isQuitAsked = 1;
}

}  // namespace

class WindowHost::Window {
public:
    Window(const WindowOptions& options, Stage& stage)
        : handle(openWindow(options, stage.screen().bounds)), renderer(stage, *handle), input(*handle, renderer) {
        // Only now, because making the renderer may make the window anew.
        SDL_ShowWindow(handle.get());
    }

    // SDL would wait for ever for a display that is gone to answer that the window is hidden. The process ends with
    // the window open.
    void abandon() {
        renderer.abandon();
        static_cast<void>(handle.release());
    }

    WindowHandle handle;
    Renderer renderer;
    DesktopInput input;
};

WindowHost::WindowHost(WindowOptions options) : options_(std::move(options)) {
    // A finger would otherwise count twice, as itself and as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    skipHopelessDrivers();
    if (SDL_InitSubSystem(SUBSYSTEMS) != 0) throw Error(fmt::format("can't use the display: {}", SDL_GetError()));
    if (isBlindByAccident()) {
        SDL_QuitSubSystem(SUBSYSTEMS);
        throw Error("there is no display to open a window on");
    }
    // Or an input method might take held letter keys for typing.
    SDL_StopTextInput();
    static_assert(QUIT_SIGNALS.size() == std::tuple_size_v<decltype(beforeQuitSignals_)>);
    isQuitAsked = 0;
    struct sigaction quit {};
    quit.sa_handler = noteQuit;
    sigemptyset(&quit.sa_mask);
    // A signal that the game was started to ignore, as nohup and a shell's jobs in the background are, stays ignored.
    for (std::size_t index = 0; index < QUIT_SIGNALS.size(); ++index) {
        if (sigaction(QUIT_SIGNALS[index], nullptr, &beforeQuitSignals_[index]) == 0 &&
            beforeQuitSignals_[index].sa_handler == SIG_DFL)
            sigaction(QUIT_SIGNALS[index], &quit, nullptr);
    }
}

WindowHost::~WindowHost() {
    window_.reset();
    // Video's own end would close every window.
    SDL_QuitSubSystem(display_.isLost() ? SDL_INIT_GAMECONTROLLER : SUBSYSTEMS);
    // The game is saved, and the program may still give its last lines a moment: a quit asked for now is noted, and
    // no more.
    if (options_.endsTheProgram) return;
    for (std::size_t index = 0; index < QUIT_SIGNALS.size(); ++index)
        sigaction(QUIT_SIGNALS[index], &beforeQuitSignals_[index], nullptr);
}

AudioOutput WindowHost::audioOutput() const {
    return AudioOutput::DEVICE;
}

void WindowHost::attach(Stage& stage) {
    window_ = std::make_unique<Window>(options_, stage);
    // Not before: SDL can't go on making a window on a display that is gone, and nothing has been played yet that the
    // X library's own exit would lose.
    display_.watch(*window_->handle);
}

void WindowHost::detach() {
    if (display_.isLost()) window_->abandon();
    window_.reset();
}

void WindowHost::pollEvents(Input& input) {
    if (isQuitAsked != 0) {
        isQuitAsked = 0;
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }
    if (!display_.isLost()) window_->input.poll(input);
    // Reading the events is where that is found out, most often.
    if (display_.isLost() && !std::exchange(hasToldOfLoss_, true)) {
        printDiagnostic(display_.isOnlyTheWindowLost() ? "zelkor: the window went away, so the game ends"
                                                       : "zelkor: the display went away, so the game ends");
        input.post(SystemEvent::EXIT);
    }
}

void WindowHost::present() {
    if (!display_.isLost()) window_->renderer.draw();
}

double WindowHost::now() const {
    return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void WindowHost::sleep(double ms) {
    std::this_thread::sleep_for(Milliseconds(ms));
}

std::int64_t WindowHost::calendarTime() const {
    return std::time(nullptr);
}

std::tm WindowHost::localTime(std::int64_t seconds) const {
    const std::time_t time = seconds;
    std::tm moment{};
    localtime_r(&time, &moment);
    return moment;
}

bool WindowHost::openInBrowser(const std::string& address) const {
    // The system's own way answers only whether the opener could be looked for.
    return startBrowser(address);
}

}  // namespace zelkor
