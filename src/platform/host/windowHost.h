// The host that a player sees: a window, the desktop's input devices, the sound card and the real clock.
#pragma once

#include <signal.h>

#include <memory>
#include <string>

#include "platform/host/displayWatch.h"
#include "platform/host/host.h"

namespace zelkor {

struct WindowOptions {
    std::string title;
    bool isFullscreen = false;
};

// Closing the window, SIGINT, SIGTERM, SIGHUP and the loss of the display all end the application with
// `SystemEvent::EXIT`.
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
    struct sigaction beforeHangUp_ {};
};

}  // namespace zelkor
