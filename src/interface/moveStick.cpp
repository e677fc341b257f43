/*
 * Turns a finger's drag into a heading for the hero. Touches arrive through `touchScreen()` or the
 * knob's own handler, and `touchKnob()` decides whether the finger may steer; then `grab()` binds
 * it and `follow()` moves the knob and sets the heading, which `poll()` passes on. A lift is only
 * noted at first, and `enterFrame()` completes it after the delay. Until then `touchId_` stays
 * set, so `isHeld()` still answers true.
 */
#include "interface/moveStick.h"

#include <fmt/core.h>

#include <algorithm>

#include "arena/game.h"
#include "combat/hero.h"
#include "frame/clock.h"
#include "frame/displayObjectHelper.h"
#include "frame/moreMath.h"
#include "frame/text.h"
#include "interface/hudLayout.h"
#include "interface/pointerArrow.h"
#include "interface/ui.h"
#include "platform/display/stage.h"
#include "profile/player.h"

namespace zelkor {
namespace {

constexpr double PICTURE_SCALE = 0.5;
constexpr double TRAVEL = 25;
constexpr double DEAD_ZONE = 8;  // within it the hero only turns
// A finger that comes back within this many ms carries on with the same drag.
constexpr double RELEASE_DELAY = 50;
constexpr double FADE_PER_MS = 0.007;

Image& addPicture(Group& parent, std::string_view path) {
    Image& picture = parent.add<Image>(path);
    picture.filter = Filter::LINEAR;
    picture.setScale(PICTURE_SCALE);
    return picture;
}

bool isFree() {
    return !g_player->fixedJoystick;
}

bool isInputRefused() {
    return g_ui->busy || g_game->isPaused();
}

void stopMovingHero() {
    if (g_hero && g_hero->isMoving()) g_hero->stop();
}

}  // namespace

MoveStick::MoveStick() : base_(addPicture(*this, "UI/moveStickBG.png")) {
    loadKnob();
}

void MoveStick::loadKnob() {
    removeIfPresent(knob_);
    knob_ = &addPicture(*this, fmt::format("UI/moveStickFG{}.png", g_player->moveSpeed));
    knob_->setPosition(base_.position());
    // The free stick starts wherever the screen is touched, never from its own knob.
    knob_->onTouch = [this](const TouchEvent& event) {
        return !(isFree() && event.phase == TouchPhase::BEGAN) && touchKnob(event);
    };
    // The old knob is gone, and any drag on it ends with it.
    letGo();
    on = true;
    alpha = 1;
}

void MoveStick::standIn(Vec2 corner) {
    // Half the drawn width plus a margin: a picture 120 wide is drawn 60 wide, so its centre
    // stands 45 in from the left and 45 up from the bottom line.
    const double inset = 15 + base_.width() * PICTURE_SCALE / 2;
    rest_ = corner + Vec2{inset, -inset};
    reset();
}

void MoveStick::slideIn() {
    on = true;
    cancelTweens();
    x = -200;
    slide_ = tween({.time = 500, .x = 0, .easing = Easing::OUT_BACK, .onComplete = [this] { on = true; }});
}

void MoveStick::comeInAtOnce() {
    if (!isSlidingIn()) return;
    slide_.cancel();
    x = 0;
}

void MoveStick::addHint() {
    if (std::exchange(hasHinted_, true)) return;
    const double knobSize = knob_->width();
    hint_ = &addYellowArrow(*this, {.position = knob_->position() + Vec2{knobSize / 4, -knobSize / 5},
                                    .rotation = 225,
                                    .period = 0.75,
                                    .caption = "Move with Joystick",
                                    // under the knob: beside it, the words would cover the sword on the pillar
                                    .captionPosition = {26, 22}});
}

void MoveStick::removeHint() {
    removeIfPresent(hint_);
}

void MoveStick::touchScreen(const TouchEvent& event, double topLimit) {
    if (!isFree() || isInputRefused()) return;
    if (event.phase != TouchPhase::BEGAN) {
        if (on) touchKnob(event);
        return;
    }
    if (event.position.x >= screen().contentSize.x / 4 || event.position.y <= topLimit) {
        // A touch elsewhere completes a pending release at once instead of waiting out the delay.
        if (lift_) stopMoveStick();
        return;
    }
    // During a pending release the stick stays where it is, so that the returning finger takes up
    // the same drag.
    if (!isHeld()) {
        moveTo(event.position);
        base_.alpha = 0.3;
        freeMode_ = on = true;
    }
    touchKnob(event);
}

bool MoveStick::touchKnob(const TouchEvent& event) {
    // A lift is heard even in a cut-scene, or the stick would still be pushed when that is over.
    if (event.isOver()) {
        // With no finger bound this differs from every id, so a stray lift is ignored, as is that
        // of a second finger.
        if (event.id != touchId_) return false;
        lift_ = Lift{g_time};
        return true;
    }
    // While a release is pending, any finger may take over, even one that is already moving.
    // Otherwise only a new touch on a stick that nobody holds may.
    const bool mayTakeOver = lift_ || (!isHeld() && event.phase == TouchPhase::BEGAN);
    if (isInputRefused() || !liveHero() || (event.id != touchId_ && !mayTakeOver)) return false;
    if (mayTakeOver) grab(event);
    follow(event.position);
    return true;
}

void MoveStick::grab(const TouchEvent& event) {
    // A finger that takes over keeps the old centre. The knob may stand up to 25 away from it by
    // then, and measuring from there would bend the heading.
    if (!isHeld()) dragCenter_ = knob_->position();
    touchId_ = event.id;
    lift_.reset();
    grabFocus(*knob_, event);
    knob_->fillColor = {170, 170, 170};
    renewImmersiveMode();
}

void MoveStick::follow(Vec2 finger) {
    const double distance = lengthBetween(dragCenter_, finger);
    const Vec2 direction = vectorNormalizedSafe(finger - dragCenter_);
    // A finger 40 away leaves the knob at 25 and steers. At 5 the hero stops and only turns, and
    // at 0 he keeps his facing, as there is no direction.
    knob_->setPosition(dragCenter_ + direction * std::min(distance, TRAVEL));
    if (distance > TRAVEL) removeHint();

    if (distance > DEAD_ZONE) {
        heading_ = direction;
        poll();
        return;
    }
    heading_.reset();
    stopMovingHero();
    if (distance > 0 && g_hero->canMove()) g_hero->changeFacing(direction);
}

void MoveStick::poll() const {
    if (heading_ && g_hero) g_hero->moveBy(*heading_);
}

void MoveStick::stopMoveStick() {
    letGo();
    releaseFocus(*knob_);
    if (g_hero) g_hero->stop();
    // The free stick fades out where it was let go, while the fixed one goes back to its corner.
    on = !isFree();
    if (on) moveTo(rest_);
}

void MoveStick::reset() {
    letGo();
    moveTo(rest_);
    stopMovingHero();
    base_.alpha = 1;
    // `freeMode_` is also set by `giveWay()`, so a free stick that a controller had put away stays
    // hidden after a reset.
    if (std::exchange(freeMode_, false) && isFree()) on = false;
}

void MoveStick::giveWay() {
    freeMode_ = true;
    on = false;
}

void MoveStick::letGo() {
    heading_.reset();
    touchId_.reset();
    lift_.reset();
    knob_->fillColor = WHITECOLOR;
}

void MoveStick::moveTo(Vec2 center) {
    base_.setPosition(center);
    knob_->setPosition(center);
}

void MoveStick::enterFrame() {
    // The first frame after a lift only clears the mark. One slow frame of 80 ms would otherwise
    // use up the delay before a returning touch could be heard.
    if (!lift_ || std::exchange(lift_->isFresh, false)) return;
    if (g_time - lift_->time > RELEASE_DELAY) stopMoveStick();
}

void MoveStick::fade() {
    // A full fade takes about 143 ms, whatever the frame rate.
    alpha = clamp(alpha + (on ? FADE_PER_MS : -FADE_PER_MS) * g_msPerFrame, 0, 1);
}

}  // namespace zelkor
