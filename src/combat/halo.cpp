/*
 * Spins two additive glows against each other and sets the halo's scale and alpha anew each frame
 * from brightness, power, spike and pulse. The ceremonies set brightness to 0, which hands scale
 * and alpha over to their tweens; rest gives them back to enterFrame.
 */
#include "combat/halo.h"

#include <algorithm>

#include "frame/audioManager.h"
#include "frame/clock.h"
#include "frame/tweenChain.h"

namespace zelkor {
namespace {

constexpr double BASE_SCALE = 4.5;
constexpr double PULSE_SCALE = 0.5;
constexpr double FULL_SCALE = BASE_SCALE + PULSE_SCALE;

Image* addGlow(Group& halo, double rotation) {
    Image& glow = halo.add<Image>("Art/glow.png");
    glow.filter = Filter::LINEAR;
    glow.blendMode = BlendMode::ADD;
    glow.rotation = rotation;
    return &glow;
}

}  // namespace

Halo::Halo(ClassName wearer) : wearer_(wearer), glows_{addGlow(*this, 90), addGlow(*this, 0)} {
    y = -4;
    setScale(BASE_SCALE);
    isVisible = false;
    showBloodLust(false);
}

void Halo::enterFrame(bool hasSword, double pulse) {
    constexpr double FADE_IN_TIME = 500;
    constexpr double PULSE_BRIGHTNESS = 0.05;
    constexpr double SPIKE_DECAY = 0.0009, SPIN = 0.1;  // per ms

    glows_[0]->rotation += SPIN * g_msPerFrame;
    glows_[1]->rotation -= SPIN * g_msPerFrame;
    // Returns before fadeIn_ grows, so the 500 ms fade begins only once he has a sword. Until then
    // alpha is rewritten on each call, over any tween.
    if (!hasSword) {
        alpha = RESTING;
        return;
    }
    fadeIn_ = std::min(1.0, fadeIn_ + g_msPerFrame / FADE_IN_TIME);
    if (brightness != 0) {
        setScale(BASE_SCALE + PULSE_SCALE * pulse);
        // When fully faded in, brightness 0.2, power 1, no spike and a pulse of 1 give 0.25; with
        // a spike of 2 the sum is cut to 1.
        alpha = std::min(1.0, (brightness * power + spike + PULSE_BRIGHTNESS * pulse) * fadeIn_);
    }
    spike = std::max(0.0, spike - SPIKE_DECAY * g_msPerFrame);
}

void Halo::rest() {
    brightness = RESTING;
}

void Halo::showBloodLust(bool on) {
    const bool isBlue = !on && wearer_ == ClassName::ZELKOR;
    for (Image* glow : glows_) {
        glow->fillColor = on ? Color{255, 180, 180} : isBlue ? Color{200, 200, 255} : Color{};
        glow->alpha = isBlue ? 0.6 : 0.5;
    }
}

void Halo::beginCeremony() {
    cancelTweens();
    toFront();
    isVisible = true;
    brightness = 0;
    after(200, [] { AM->playOnce("Sound/powerWoosh.mp3"); });
}

void Halo::powerUp() {
    beginCeremony();
    spike = 0;
    alpha = 0;
    setScale(FULL_SCALE);
    tweenInTurn(*this, {{.time = 2000, .scale = 1.5 * FULL_SCALE, .alpha = CASTING},
                        {.time = 1000, .delay = 500, .scale = FULL_SCALE, .alpha = RESTING}});
}

void Halo::engulf() {
    beginCeremony();
    spike = FLARE;
    tweenInTurn(*this, {{.time = 2000, .scale = 10, .alpha = CASTING},
                        {.time = 1500, .delay = 1500, .scale = 100, .alpha = 0.9}});
}

void Halo::fadeOut() {
    cancelTweens();
    // Holds only while enterFrame is not writing alpha; Hero::enterFrame no longer calls it once
    // he is dead.
    tween({.time = 1000, .alpha = 0});
}

}  // namespace zelkor
