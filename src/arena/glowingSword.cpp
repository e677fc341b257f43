/*
 * Draws a sword before two slowly turning sunbursts and keeps it floating around `restY_`, the
 * height that `raise` and `descend` change and from which `bob` works out `y` afresh.
 */
#include "arena/glowingSword.h"

#include "frame/clock.h"
#include "frame/moreMath.h"
#include "frame/pulse.h"

namespace zelkor {

GlowingSword::GlowingSword() {
    for (Image*& halo : halos_) {
        halo = &add<Image>("Art/sunBurst.png");
        halo->alpha = 0.5;
    }
    add<Image>("Art/glowingSword.png").setScale(0.24);
    halos_[1]->rotation = 25;
    pulseScaleOBJForever(*halos_[0], 0.4, 0.7);
    pulseScaleOBJForever(*halos_[1], 0.6, 0.35);
    setPosition({1, REST_HEIGHT});
    setScale(1.8);
}

void GlowingSword::raise() {
    y = restY_ = REST_HEIGHT - 130;
}

// The bob offset is kept: from 4 above the raised height, `y` goes from -119 to 11. `restY_`
// changes at once, so calling `bob` during the descent would overwrite the tween.
void GlowingSword::descend(double time) {
    const double drop = REST_HEIGHT - restY_;
    restY_ = REST_HEIGHT;
    descent_ = tween({.time = time, .y = y + drop, .scale = 1, .easing = Easing::IN_OUT_QUAD});
}

void GlowingSword::bob() {
    constexpr double PERIOD = 2000;
    bobPhase_ += g_msPerFrame;
    if (bobPhase_ > PERIOD) bobPhase_ = 0;
    const double phase = 2 * bobPhase_ / PERIOD;
    // Goes from 0 to 1 at mid-period and back, so `lift` peaks at 2.5: 10 up, at an alpha of 0.95.
    const double swell = phase * (2 - phase);
    const double lift = 0.5 * swell + 2 * swell * swell;

    y = restY_ - 4 * lift;
    alpha = 0.7 + 0.1 * lift;
    for (Image* halo : halos_) halo->rotation += g_msPerFrame * 0.01;
}

bool GlowingSword::isWithinReach(Vec2 point) const {
    constexpr double REACH = 10;
    return lengthBetween(point, position()) < REACH;
}

}  // namespace zelkor
