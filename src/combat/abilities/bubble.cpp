/*
 * Keeps a bubble up for a time that enterFrame() counts down; casting again replaces the skin and
 * restarts the time instead of adding to it.
 */
#include "combat/abilities/bubble.h"

#include "combat/bubble.h"
#include "combat/halo.h"
#include "combat/hero.h"
#include "frame/clock.h"

namespace zelkor {

void Bubble::cast() {
    constexpr double CASTING_TIME = 500;
    removeIfPresent(skin_);
    skin_ = &addBubble(*this);
    skin_->blendMode = BlendMode::SCREEN;
    timeLeft_ = hero_.stats.bubbleDuration;
    // Called after timeLeft_ is set, so isUp() already gives the new answer.
    hero_.updateInvincible();
    hero_.hold(CASTING_TIME);
    hero_.raiseSword();

    skin_->after(200, [this] { form(); });
    after(CASTING_TIME, [this] {
        if (hero_.isIdle()) hero_.setIdleFacing();
    });
}

void Bubble::form() {
    isVisible = true;
    toFront();
    showBubble(*skin_, 1.1);
    hero_.halo.spike = 0.6;
}

void Bubble::enterFrame() {
    if (!isUp()) return;
    timeLeft_ -= g_msPerFrame;
    // With 10 ms left and a 16 ms frame, timeLeft_ falls to -6 and the bubble pops once; later
    // frames return above.
    if (isUp()) return;
    skin_->remove();
    hero_.updateInvincible();
    AM->play(g_sounds->pop);
}

}  // namespace zelkor
