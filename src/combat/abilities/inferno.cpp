/*
 * Holds a flame at the hero's hand and sets alight the creatures that touch its sensor. cast()
 * raises the flame and starts endTimer_; if that runs out, finish() puts the flame out, but if the
 * hero leaves his state first, onStateChange() shrinks it and leaves the end to afterglow_. on_ is
 * the switch they share: without it the flame stops following the hero and new contacts do
 * nothing.
 */
#include "combat/abilities/inferno.h"

#include "arena/layers.h"
#include "combat/halo.h"
#include "combat/hero.h"

namespace zelkor {

Inferno::Inferno(Hero& hero) : Ability(hero), flame_(addClip("Art/infernoFlame.png", 32, {"play", {1, 2, 3, 4}, 200})) {
    flame_.filter = Filter::LINEAR;
    flame_.alpha = 0.7;
    flame_.blendMode = BlendMode::SCREEN;
    flame_.place({0.5, 0.9}, {});
}

void Inferno::buildSensor() {
    // The shape starts at the hand and points up, towards negative y, until the node is rotated.
    // With a distance of 100 and a scale of 1 the tip lies at -120 and the widest part at about
    // -80.
    const double tip = hero_.params.infernoDistance * hero_.stats.infernoScale * 1.2;
    const Vec2 base{1.4 * hero_.radius, -1};
    const Vec2 widest{2.8 * hero_.radius * hero_.stats.infernoScale, -0.67 * tip};
    Body& sensor = addBody({.type = BodyType::STATIC,
                            .polygon = {{0, 0}, {-base.x, base.y}, {-widest.x, widest.y}, {0, -tip}, widest, base},
                            .filter = g_allDamageFilter,
                            .isSensor = true});
    sensor.onCollision = [this](ContactPhase, Node& other) { scorch(other); };
}

void Inferno::cast() {
    const double size = 2.5 * hero_.stats.infernoScale;
    const double duration = hero_.params.infernoCastTime + 1;
    if (!body()) buildSensor();
    hero_.playPose("castHold");
    hero_.hold(duration);
    AM->playOnce("Sound/inferno.mp3");

    on_ = isVisible = true;
    // Puts the flame at the hand at once; on_ must be set before this, or the call returns without
    // moving it.
    enterFrame();
    rotation = hero_.getAngle();
    alpha = 0;
    setScale(0.01);
    toFront();
    flame_.play();
    cancelTweens();
    tween({.time = 400, .yScale = 1.2 * size, .easing = Easing::IN_OUT_BOUNCE});
    tween({.time = 250, .xScale = 0.95 * size, .alpha = 1, .easing = Easing::IN_OUT_BOUNCE, .onComplete = [this] {
               burnDown();
           }});

    // A switch-off still pending from an earlier cast would put out the new flame.
    afterglow_.cancel();
    endTimer_.cancel();
    endTimer_ = after(duration, [this] { finish(); });
}

void Inferno::enterFrame() {
    if (!on_) return;
    const Vec2 hand{hero_.dir.x < 0 ? -2 : 2, hero_.dir.y > 0 ? -10 : -16};
    setPosition(hero_.position() + hand);
}

void Inferno::burnDown() {
    constexpr double FADE_TIME = 450;
    hero_.halo.rest();
    tween({.time = FADE_TIME,
           .delay = hero_.params.infernoCastTime - FADE_TIME,
           .scale = 1,
           .alpha = 0,
           .easing = Easing::OUT_EXPO});
}

void Inferno::finish() {
    switchOff();
    if (hero_.isIdle()) hero_.setIdleFacing();
}

// The dying flame still sets creatures alight.
void Inferno::onStateChange() {
    // Only a flame still being held is cut short; once endTimer_ has run or been cancelled there
    // is nothing to do.
    if (!endTimer_.isPending()) return;
    endTimer_.cancel();
    cancelTweens();
    tween({.time = 250, .xScale = 0.1, .yScale = 0.5, .alpha = 0, .easing = Easing::OUT_EXPO});
    // on_ stays set for these 500 ms, twice as long as the visible shrinking takes.
    afterglow_ = after(500, [this] { switchOff(); });
    hero_.release();
}

void Inferno::switchOff() {
    on_ = isVisible = false;
    flame_.pause();
    // The sensor's body stays on the node between casts, so the node is moved away from the hero.
    setPosition(PARKED);
}

// A skeleton's bones may rise again before the fire takes.
void Inferno::scorch(Node& other) {
    const Ref victim = dynamic_cast<Creature*>(&other);
    if (!on_ || !victim || victim->isHero()) return;
    if (victim->isDead && victim->params.name != CreatureName::SKELETON) return;
    // on_ is tested at the contact, not after the delay, so a creature touched just before the
    // flame goes out still burns. The victim is checked again because it may be gone by then.
    after(150, [this, victim] {
        if (victim) victim->catchFire(hero_.params.infernoDuration);
    });
}

}  // namespace zelkor
