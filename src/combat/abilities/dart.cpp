/*
 * Runs a throw from aim to flight: cast() shows the arrow and sets two timers, windUp() starts the
 * swing, and letFly() swaps the arrow for a sword. The arrow's visibility is also the aiming flag,
 * so hiding it ends the aim.
 */
#include "combat/abilities/dart.h"

#include "combat/flyingSword.h"
#include "combat/halo.h"
#include "combat/hero.h"

namespace zelkor {

// The arrow turns about its foot, which stands over the hero's head.
Dart::Dart(Hero& hero) : Ability(hero) {
    y = -20;
    Image& directionArrow = add<Image>("Art/directionArrow.png");
    directionArrow.setScale(0.75, 1.5);
    directionArrow.alpha = 0.35;
    directionArrow.place(Anchor::BOTTOM_CENTER, {});
}

void Dart::cast() {
    constexpr double WIND_UP_TIME = 200;
    // One throw at a time: no new one while aiming or while the last sword still exists.
    if (isAiming() || sword_) return;
    const double delay = hero_.params.dartThrowDelay;
    hero_.hold(delay);
    hero_.setSequenceFacing("throw");
    isVisible = true;
    rotation = hero_.getAngle();
    toBack();

    // With a delay of 600 the swing starts at 400 ms and the sword leaves at 600. Direction-only
    // steering ends with the first timer, though the arrow follows the hero's angle until the
    // second.
    windUp_ = after(delay - WIND_UP_TIME, [this] { windUp(); });
    letFly_ = after(delay, [this] { letFly(); });
}

void Dart::windUp() {
    hero_.playPose("throw");
    hero_.halo.spike = 0.5;
    AM->playOnce("Sound/swordThrow1.mp3");
}

void Dart::letFly() {
    isVisible = false;
    sword_ = &createFlyingSword(hero_);
    hero_.looseSword();
}

void Dart::enterFrame() {
    if (isAiming()) rotation = hero_.getAngle();
    if (sword_) sword_->enterFrame();
}

void Dart::putDown() {
    windUp_.cancel();
    letFly_.cancel();
    isVisible = false;
    if (sword_) sword_->comeToRest();
}

void Dart::destroy() {
    if (sword_) sword_->destroy();
    remove();
}

}  // namespace zelkor
