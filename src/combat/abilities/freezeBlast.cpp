/*
 * Sends a ball of ice from the hero to a point ahead, where it freezes in two steps. cast() flies
 * it there in 150 ms, land() freezes the inner part, and 300 ms later spread() freezes the full
 * radius and lets the ice fade. Tween callbacks link the steps, and frozenCount_ runs through both
 * freezing passes.
 */
#include "combat/abilities/freezeBlast.h"

#include "arena/game.h"
#include "combat/halo.h"
#include "combat/hero.h"
#include "combat/projectile.h"
#include "frame/moreMath.h"
#include "services/gameNetworks.h"

namespace zelkor {

FreezeBlast::FreezeBlast(Hero& hero)
    : Ability(hero), ice_(addClip("Art/freezeSprite.png", 64, {"play", {1, 2, 3}, 700, ONCE})) {
    ice_.blendMode = BlendMode::SCREEN;
}

void FreezeBlast::cast() {
    const Vec2 ahead = hero_.position() + hero_.dir * hero_.params.freezeDistance;
    // The limit leaves room for the whole freeze radius between the landing point and the level's
    // edge.
    const Vec2 target = pointBetweenPointsMax({}, ahead, Level::radius - hero_.params.freezeRadius);
    hero_.halo.brightness = Halo::CASTING;
    hero_.strikeCastPose();
    AM->play(g_sounds->freezeStart);

    // Stops the tweens of an earlier blast, whose callbacks would otherwise land or spread in the
    // middle of this one.
    cancelTweens();
    toFront();
    ice_.setSequence("play");
    isVisible = true;
    alpha = 1;
    setPosition(hero_.position());
    setScale(0.1);
    tween({.time = 150, .x = target.x, .y = target.y, .scale = 1, .onComplete = [this] { land(); }});
}

void FreezeBlast::land() {
    ice_.play();
    hero_.halo.rest();
    AM->play(g_sounds->freezeEnemies);
    frozenCount_ = 0;
    freezeWithin(0.3 * hero_.params.freezeRadius);
    tween({.time = 300, .scale = 2.2, .onComplete = [this] { spread(); }});
}

void FreezeBlast::spread() {
    freezeWithin(hero_.params.freezeRadius);
    // With a freezeTime of 3000 the fade runs from 2300 to 2700 ms after this call. That is 3000
    // ms after land(), when the time given to the first enemies frozen is up.
    tween({.time = 400, .delay = hero_.stats.freezeTime - 700, .alpha = 0});
}

void FreezeBlast::freezeWithin(double radius) {
    constexpr int MASS_FREEZE = 7;
    constexpr double SHOT_MARGIN_SQRD = 200;
    g_game->forEachObject([this, radius](GameObject& object) {
        // Negative inside the circle. Squared lengths save a square root.
        const double excess = lengthBetweenSqrd(position(), object.position()) - radius * radius;
        if (auto* creature = dynamic_cast<Creature*>(&object)) {
            if (excess >= 0 || creature->isHero() || creature->state == State::SPAWN) return;
            if (!creature->freeze(hero_.stats.freezeTime)) return;
            // Testing for equality unlocks it at the seventh freeze and not again for the eighth.
            if (++frozenCount_ == MASS_FREEZE) unlockAchievement(Achievement::MASSFREEZE);
        } else if (auto* shot = dynamic_cast<Projectile*>(&object); shot && shot->on && excess < SHOT_MARGIN_SQRD) {
            // The margin is added to the squared radius: at radius 50, shots are ended within the
            // root of 2700, about 52.
            shot->kill();
        }
    });
}

}  // namespace zelkor
