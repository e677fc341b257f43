// Keys and controllers in play: they steer the hero and press the HUD's buttons.
#pragma once

#include <optional>

#include "platform/input/events.h"
#include "platform/owner.h"

namespace zelkor {

class Hud;
struct Controls;

class PlayInput final : public Owner {
public:
    PlayInput(Hud& hud, Controls& controls);

    void keyEvent(const KeyEvent& event);
    void clearDirection() { direction_ = {}; }
    // Not while the game is paused.
    void enterFrame();

private:
    void pressButton(const std::string& key);
    void steerByKey(const KeyEvent& event);
    void axisEvent(const AxisEvent& event);
    void steerHero();
    void followController();

    Hud& hud_;
    Controls& controls_;
    Vec2 direction_;  // each part from -1 to 1
    std::optional<int> controller_;
    // Once the controller's stick has moved, the direction is its alone.
    bool hasAnalogControl_ = false;
};

}  // namespace zelkor
