// The host that a player sees: a window, the desktop's input devices, the sound card and the real clock.
#pragma once

#include <signal.h>

#include <memory>
#include <string>

#include "platform/host/host.h"

namespace zelkor {

struct WindowOptions {
    std::string title;
    bool isFullscreen = false;
};

// Closing the window, SIGINT, SIGTERM and SIGHUP all end the application with `SystemEvent::EXIT`.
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
    struct sigaction beforeHangUp_ {};
};

}  // namespace zelkor
