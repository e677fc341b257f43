// Writes down, as short lines, all the input that reaches the game.
#pragma once

#include <fmt/core.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/input.h"

namespace zelkor {

class InputLog : private Owner {
public:
    InputLog() {
        // Assigning replaces any key handler set before. A press of enter is logged as "enter
        // down", and any phase but DOWN as "up".
        g_input->onKey = [this](const KeyEvent& key) {
            lines_.push_back(key.keyName + (key.phase == KeyPhase::DOWN ? " down" : " up"));
            return true;
        };
        g_input->touches.listen(*this, [this](const TouchEvent& touch) {
            // Indexed by the enum's number, so the words must keep the order of TouchPhase. Finger
            // 1 landing gives "began 1".
            constexpr std::array PHASES{"began", "moved", "ended", "cancelled"};
            lines_.push_back(fmt::format("{} {}", PHASES[static_cast<int>(touch.phase)], touch.id));
            lastTouch = touch;
        });
        g_input->axes.listen(*this, [this](const AxisEvent& axis) {
            lines_.push_back(fmt::format("axis {} {:g}", axis.axis, axis.value));
        });
        g_input->systemEvents.listen(*this, [this](SystemEvent event) {
            constexpr std::array EVENTS{"start", "suspend", "resume", "deactivate", "activate", "exit"};
            lines_.emplace_back(EVENTS[static_cast<int>(event)]);
        });
    }

    // What has come since the last call.
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

    // Keeps the whole latest touch, with the position that its line leaves out; take does not
    // reset it.
    TouchEvent lastTouch;

private:
    std::vector<std::string> lines_;
};

}  // namespace zelkor
