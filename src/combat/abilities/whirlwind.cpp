/*
 * Spins the hero for whirlwindDuration plus a 200 ms run-up and strikes what comes within
 * whirlwindRadius. The WHIRLWIND state is the switch: cast enters it, enterFrame works only while
 * it lasts and leaves it when the time is up, and onStateChange brings end, which stops the sound
 * and the swirl. Each frame sweep sorts the objects nearby into enemies, shots and items.
 */
#include "combat/abilities/whirlwind.h"

#include "arena/game.h"
#include "arena/item.h"
#include "combat/halo.h"
#include "combat/hero.h"
#include "combat/projectile.h"
#include "frame/moreMath.h"

namespace zelkor {
namespace {

constexpr double SPIN_UP_TIME = 200;

}  // namespace

Whirlwind::Whirlwind(Hero& hero)
    : Ability(hero), swirl_(addClip("Art/whirlwindEffect.png", 64, {"play", {1, 2, 3, 4}, 200})) {}

void Whirlwind::cast() {
    // This comes first, because onStateChange leads to end, which would hide the swirl and cut the
    // sound if they had already begun.
    hero_.changeState(State::WHIRLWIND);
    // A walk that a swing or a stun cut short must not carry him off.
    hero_.moveTarget.reset();
    hero_.sprite->play("whirlwind");
    hero_.halo.brightness = Halo::CASTING;
    AM->play(g_sounds->pushWave);
    soundChannel_ = AM->play(g_sounds->whirlwind, {.loops = LOOP_FOREVER});

    swirl_.play("play");
    toFront();
    isVisible = true;
    alpha = 0;
    setPosition(hero_.position());
    setScale(0.01);
    tween({.time = SPIN_UP_TIME, .scale = 1, .alpha = 0.7, .onComplete = [this] { reachFullSpeed(); }});
}

void Whirlwind::reachFullSpeed() {
    hero_.halo.brightness = Halo::SPINNING;
}

void Whirlwind::enterFrame() {
    if (hero_.state != State::WHIRLWIND) return;
    if (hero_.stateTime > hero_.stats.whirlwindDuration + SPIN_UP_TIME) {
        hero_.setIdleFacing();
        hero_.changeState(State::IDLE);
        return;
    }
    setPosition(hero_.position());
    g_game->forEachObject([this](GameObject& object) {
        if (lengthBetween(position(), object.position()) < hero_.params.whirlwindRadius) sweep(object);
    });
}

void Whirlwind::sweep(GameObject& object) {
    if (auto* creature = dynamic_cast<Creature*>(&object)) {
        if (creature->alignment == Alignment::ENEMY && creature->canBeAttacked()) strike(*creature);
    } else if (const Ref shot = dynamic_cast<Projectile*>(&object)) {
        // A shot in reach is met again each frame, so it is left alone until more than
        // g_timeTillNextPush has passed since its last push.
        if (!shot->on || g_game->time - shot->lastPushTime <= g_timeTillNextPush) return;
        after(1, [this, shot] {
            if (shot && shot->on) hero_.pushEnemy(*shot, hero_.params.whirlwindPushForce);
        });
    } else if (auto* item = dynamic_cast<Item*>(&object); item && item->canPickUp) {
        item->takeDamage(hero_);
    }
}

void Whirlwind::strike(Creature& enemy) {
    constexpr int DAMAGE = 1;
    constexpr int IMMOVABLE_HEALTH = 8;  // off which he bounces
    const double force = hero_.params.whirlwindPushForce;
    after(1, [this, force, target = Ref(&enemy)] {
        if (target) hero_.meleeHit(*target, DAMAGE, force, HitKind::WHIRLWIND);
    });
    // params.health is what the enemy started with, so one that began with 8 still throws him back
    // when it has a single heart left.
    if (enemy.isBoss() || enemy.params.health >= IMMOVABLE_HEALTH) hero_.push(-hero_.dir, 0.75 * force);
}

void Whirlwind::end() {
    // Emptying the handle leaves a second call nothing to stop, as when destroy follows a state
    // change.
    AM->stop(std::exchange(soundChannel_, std::nullopt));
    // A spin cut short in its first 200 ms must not get to reachFullSpeed later.
    cancelTweens();
    swirl_.pause();
    isVisible = false;
}

void Whirlwind::destroy() {
    end();
    remove();
}

}  // namespace zelkor
