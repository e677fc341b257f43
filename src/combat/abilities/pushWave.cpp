/*
 * Holds a cone-shaped sensor ahead of the hero for 51 ms and pushes whatever enters it, while a
 * picture of the wave grows and fades. cast raises on_ and puts the node on the hero, enterFrame
 * keeps it there, and contacts lead to push, which sorts creatures from shots. Afterwards the node
 * waits hidden at PARKED.
 */
#include "combat/abilities/pushWave.h"

#include "arena/layers.h"
#include "combat/halo.h"
#include "combat/hero.h"
#include "combat/projectile.h"

namespace zelkor {

PushWave::PushWave(Hero& hero) : Ability(hero), wave_(add<Image>("Art/pushWave.png")) {
    wave_.alpha = 0.7;
    wave_.blendMode = BlendMode::SCREEN;
    park();
    const double r = hero.radius;
    const double reach = hero.stats.pushDistance;
    // A cone that points straight up at rotation 0: with r = 10 and a reach of 100 it is 20 wide
    // beside the hero and 80 wide at its far edge.
    Body& sensor = addBody({.type = BodyType::STATIC,
                            .polygon = {{0, 0}, {-r, -1}, {-4 * r, -reach}, {4 * r, -reach}, {r, -1}},
                            .filter = g_allDamageFilter,
                            .isSensor = true});
    sensor.onCollision = [this](ContactPhase, Node& other) {
        if (!on_) return;
        // The push waits 1 ms to get out of the contact callback. The target may be gone by then,
        // hence the Ref.
        after(1, [this, target = Ref(&other)] {
            if (target) push(*target);
        });
    };
}

void PushWave::cast() {
    constexpr double PUSHING_TIME = 51;
    const double size = 2.8 * hero_.stats.pushDistance / wave_.height();
    on_ = true;
    // on_ has to be set by now, since enterFrame does nothing without it.
    enterFrame();
    hero_.pushedEnemiesAtOnce = 0;
    hero_.halo.brightness = Halo::CASTING;
    hero_.strikeCastPose();
    AM->play(g_sounds->pushWave);

    isVisible = true;
    alpha = 0;
    setScale(0.6, 0.01);
    tween({.time = 250, .xScale = size, .yScale = 0.9 * size});
    tween({.time = 50, .alpha = 0.9, .onComplete = [this] { fadeAway(); }});
    after(PUSHING_TIME, [this] { on_ = false; });
    after(PUSHING_TIME + 400, [this] { park(); });
}

void PushWave::enterFrame() {
    if (!on_) return;
    setPosition(hero_.position());
    rotation = hero_.getAngle();
}

void PushWave::fadeAway() {
    hero_.halo.rest();
    tween({.time = 450, .alpha = 0.01, .easing = Easing::OUT_QUAD});
}

void PushWave::park() {
    isVisible = false;
    setPosition(PARKED);
}

void PushWave::push(Node& other) {
    if (auto* creature = dynamic_cast<Creature*>(&other); creature && !creature->isHero()) {
        hero_.pushEnemy(*creature, hero_.stats.pushForce, hero_.params.pushStun);
    } else if (auto* shot = dynamic_cast<Projectile*>(&other); shot && shot->on) {
        hero_.pushEnemy(*shot, hero_.stats.pushForce);
    }
}

}  // namespace zelkor
