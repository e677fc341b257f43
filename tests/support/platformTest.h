// The fixture for tests that need the platform: windowless, on a virtual clock, in a throwaway data folder.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/host/platform.h"
#include "platform/host/windowlessHost.h"
#include "platform/input/input.h"
#include "platform/storage/scratchFolder.h"

namespace zelkor {

class PlatformTest : public testing::Test {
protected:
    explicit PlatformTest(std::string_view device = DEFAULT_DEVICE) { restart(device); }

    // A new platform on the same data folder.
    void restart(std::string_view device = DEFAULT_DEVICE) {
        platform.emplace(host, PlatformOptions{.device = deviceNamed(device), .dataFolder = folder.path()});
    }

    void wait(double ms) { platform->wait(ms); }
    void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) platform->step();
    }

    // Posts the event and runs frames until it has been delivered.
    void send(const InputEvent& event) {
        g_input->post(event);
        while (g_input->hasPendingEvents() && !platform->hasExited()) step();
    }
    void touch(TouchPhase phase, Vec2 position, int id = 0) { send(TouchEvent{phase, id, position}); }
    void tap(Vec2 position) {
        touch(TouchPhase::BEGAN, position);
        touch(TouchPhase::ENDED, position);
    }
    void pressKey(const std::string& name) {
        send(KeyEvent{name, KeyPhase::DOWN});
        send(KeyEvent{name, KeyPhase::UP});
    }

    ScratchFolder folder;
    WindowlessHost host;
    std::optional<Platform> platform;
};

}  // namespace zelkor
