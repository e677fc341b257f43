// The host that a player sees: a window, the desktop's input devices, the sound card and the real clock.
#pragma once

#include <signal.h>

#include <array>
#include <memory>
#include <string>

#include "platform/host/displayWatch.h"
#include "platform/host/host.h"

namespace zelkor {

struct WindowOptions {
    std::string title;
    bool isFullscreen = false;
    // Whether the program ends with this game. A signal that comes once the game ends then changes nothing, to the
    // program's last moment, where otherwise the host gives the signals back as it found them.
    bool endsTheProgram = false;
};

// Closing the window, SIGINT, SIGTERM, SIGHUP and the loss of the display all end the application with
// `SystemEvent::EXIT`; a signal that comes while it ends asks for nothing more, and one that the program was started
// to ignore stays ignored.
class WindowHost : public Host {
public:
    // Without a display this is an `Error`.
    explicit WindowHost(WindowOptions options);
    ~WindowHost() override;

    AudioOutput audioOutput() const override;
    void attach(Stage& stage) override;
    void detach() override;
    void pollEvents(Input& input) override;
    void present() override;
    double now() const override;
    void sleep(double ms) override;
    std::int64_t calendarTime() const override;
    std::tm localTime(std::int64_t seconds) const override;
    bool openInBrowser(const std::string& address) const override;

private:
    class Window;

    WindowOptions options_;
    std::unique_ptr<Window> window_;
    // Until SDL has closed the display.
    DisplayWatch display_;
    bool hasToldOfLoss_ = false;
    // What SIGINT, SIGTERM and SIGHUP did before.
    std::array<struct sigaction, 3> beforeQuitSignals_{};
};

}  // namespace zelkor
