#include "combat/abilities/bubble.h"

#include "combat/halo.h"
#include "combat/hero.h"
#include "frame/clock.h"

namespace zelkor {

Bubble::Bubble(Hero& hero)
    : Ability(hero), skin_(addClip("Art/bubbleSprite.png", 32, {"play", {1, 2, 3, 4}, 350, ONCE})) {
    skin_.blendMode = BlendMode::SCREEN;
}

void Bubble::cast() {
    constexpr double CASTING_TIME = 500;
    cancelTweens();
    isVisible = false;
    timeLeft_ = hero_.stats.bubbleDuration;
    hero_.updateInvincible();
    hero_.hold(CASTING_TIME);
    hero_.raiseSword();

    after(200, [this] { form(); });
    after(CASTING_TIME, [this] {
        if (hero_.isIdle()) hero_.setIdleFacing();
    });
}

void Bubble::form() {
    isVisible = true;
    toFront();
    skin_.play("play");
    setScale(1.9);
    tween({.time = 200, .delay = 300, .scale = 1.1, .easing = Easing::IN_OUT_QUAD});
    hero_.halo.spike = 0.6;
    AM->play(g_sounds->bubble);
}

void Bubble::enterFrame() {
    if (!isUp()) return;
    timeLeft_ -= g_msPerFrame;
    if (isUp()) return;
    isVisible = false;
    hero_.updateInvincible();
    AM->play(g_sounds->pop);
}

}  // namespace zelkor
