/*
 * Runs the blow as timed tweens: the constructor starts the sound, the shadow and the fall, and
 * the end of the fall calls land, which starts the rise and the removal.
 */
#include "combat/fist.h"

#include "frame/audioManager.h"

namespace zelkor {

Fist::Fist(Callback onLanding)
    : onLanding_(std::move(onLanding)), shadow_(add<Image>("Art/shadow.png")), hand_(add<Image>("Art/fist.png")) {
    constexpr double WARNING_DELAY = 500, DROP_TIME = 320;
    shadow_.filter = Filter::LINEAR;
    shadow_.setScale(9);
    shadow_.y = 18;
    shadow_.alpha = 0;
    hand_.setScale(1.8);
    hand_.place(Anchor::BOTTOM_CENTER, {0, -300});

    after(WARNING_DELAY, [] { AM->playOnce("Sound/fistRush.mp3"); });
    shadow_.tween({.time = DROP_TIME, .delay = WARNING_DELAY, .alpha = 0.6});
    // Starts 100 ms after the shadow, so the hand lands at 920 ms, when the shadow has been at
    // full strength since 820.
    hand_.tween({.time = DROP_TIME, .delay = 600, .y = 40, .onComplete = [this] { land(); }});
}

void Fist::land() {
    constexpr double STAY = 400, RISE_TIME = 400;
    onLanding_();
    toFront();
    AM->playOnce("Sound/fist.mp3");
    shadow_.tween({.time = RISE_TIME, .delay = STAY, .alpha = 0});
    hand_.tween({.time = RISE_TIME, .delay = STAY, .y = -250, .onComplete = [this] { remove(); }});
}

}  // namespace zelkor
