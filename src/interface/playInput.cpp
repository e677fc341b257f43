/*
 * Feeds keys and controller to the hero, the attack and ability buttons, and the `Controls` flags
 * that the dialog reads. Keys and axes both write `direction_`, and `steerHero()` applies it in
 * each frame, unless the on-screen stick is held, which takes precedence. Once an axis has
 * reported, keys no longer steer until `followController()` sees that controller go.
 */
#include "interface/playInput.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "arena/game.h"
#include "combat/hero.h"
#include "frame/moreMath.h"
#include "interface/dialog.h"
#include "interface/hud.h"
#include "interface/ui.h"
#include "platform/input/input.h"
#include "profile/player.h"

namespace zelkor {
namespace {

constexpr double AXIS_DEAD_ZONE = 0.1;
constexpr int AXIS_ACROSS = 1;
constexpr int AXIS_DOWN = 2;

// The pointer to member lets one loop serve both axes. Up is -1, as y grows downward.
struct DirectionKey {
    std::string_view letter;
    std::string_view arrow;
    double Vec2::*axis;
    double sign;
};

constexpr std::array<DirectionKey, 4> DIRECTION_KEYS{{
    {"a", "left", &Vec2::x, -1},
    {"d", "right", &Vec2::x, 1},
    {"w", "up", &Vec2::y, -1},
    {"s", "down", &Vec2::y, 1},
}};

// The slot of the ability that a key fires, or 0.
int abilitySlotOf(const std::string& key) {
    if (key == "1" || key == "buttonB") return 1;
    if (key == "2" || key == "buttonX") return 2;
    if (key == "3" || key == "buttonY") return 3;
    return 0;
}

}  // namespace

PlayInput::PlayInput(Hud& hud, Controls& controls) : hud_(hud), controls_(controls) {
    g_input->axes.listen(*this, [this](const AxisEvent& event) { axisEvent(event); });
}

void PlayInput::keyEvent(const KeyEvent& event) {
    if (event.phase == KeyPhase::DOWN) {
        pressButton(event.keyName);
    } else {
        // The release of any key clears all four flags, not just its own.
        controls_.aDown = controls_.bDown = controls_.cDown = controls_.dDown = false;
    }

    if (g_ui->busy || g_game->isPaused() || !g_hero) {
        // A key let go during a pause never reaches `steerByKey()`, so its direction is forgotten
        // here, or the hero would run on afterwards.
        clearDirection();
    } else if (!hasAnalogControl_) {
        steerByKey(event);
    }
}

// Runs before the busy check in `keyEvent()`, so the flags are set while a dialog is open too,
// which lets it be answered.
void PlayInput::pressButton(const std::string& key) {
    if (key == "space" || key == "buttonA") {
        hud_.attackButton.attack();
        controls_.aDown = true;
    }
    if (key == "buttonB") controls_.bDown = true;
    if (key == "buttonX") controls_.cDown = true;
    if (key == "buttonY") controls_.dDown = true;
    // Any other key passes slot 0, which the callee has to accept.
    hud_.powers.fireAbilityButton(abilitySlotOf(key));
}

void PlayInput::steerByKey(const KeyEvent& event) {
    const auto key = std::ranges::find_if(DIRECTION_KEYS, [&event](const DirectionKey& each) {
        return event.keyName == each.letter || event.keyName == each.arrow;
    });
    if (key == DIRECTION_KEYS.end()) return;

    double& part = direction_.*key->axis;
    if (event.phase == KeyPhase::DOWN) {
        part = key->sign;
    } else if (part == key->sign) {
        part = 0;
    }

    if (direction_ != Vec2{}) {
        g_hero->moveBy(vectorNormalized(direction_));
    } else if (g_hero->isMoving()) {
        g_hero->stop();
    }
}

void PlayInput::axisEvent(const AxisEvent& event) {
    // Until `followController()` has noted a controller, this drops every event.
    if (event.device != controller_) return;
    if (event.axis == AXIS_ACROSS || event.axis == AXIS_DOWN) {
        hasAnalogControl_ = true;
        double& part = event.axis == AXIS_ACROSS ? direction_.x : direction_.y;
        // A reading of 0.08 counts as centred, so a worn stick does not make the hero creep.
        part = std::abs(event.value) < AXIS_DEAD_ZONE ? 0 : event.value;
    }
    hud_.stick.giveWay();
}

void PlayInput::enterFrame() {
    steerHero();
    // Comes after `steerHero()`, which hides the stick when keys steer; without a controller the
    // fixed stick is to stay in view.
    if (!controller_ && g_player->fixedJoystick) hud_.stick.on = true;
    followController();
}

void PlayInput::steerHero() {
    Hero* hero = liveHero();
    if (!hero || hud_.stick.isHeld()) {
        clearDirection();
        return;
    }
    const bool isBlocked = g_ui->busy || g_ui->isMenuON() || g_dialog->isShowing();
    if (direction_ != Vec2{} && !isBlocked) {
        hero->moveBy(vectorNormalized(direction_));
        hud_.stick.removeHint();
        hud_.stick.on = false;
    } else if (controller_ && hero->isMoving()) {
        hero->stop();
        hud_.stick.on = false;
    }
}

// When the controller goes away, nothing of it stays pressed, and the keys and the stick are in charge again.
void PlayInput::followController() {
    const std::optional<int> previous = std::exchange(controller_, g_input->controller());
    // The arrival of a first controller changes nothing here. A swap for another counts as a loss
    // of the old one.
    if (!previous || previous == controller_) return;
    controls_ = {};
    if (!std::exchange(hasAnalogControl_, false)) return;
    clearDirection();
    // A finger already on the stick keeps its drag.
    if (!hud_.stick.isHeld()) hud_.stick.reset();
}

}  // namespace zelkor
