// The target's side of a fight: damage, pushes, stuns and shields.

#include <algorithm>

#include "arena/game.h"
#include "combat/creature.h"
#include "frame/clock.h"
#include "frame/moreMath.h"
#include "platform/random.h"

namespace zelkor {

// The impulse grows with mass up to the cap. With force 10, a mass of 0.5 gives 0.5 * 10 * 1.4 =
// 7, while masses of 0.7 and 2 both give 9.8.
double pushImpulse(double mass, double force) {
    constexpr double HEAVY = 0.7;  // heavier bodies get no more, and so fly less far
    constexpr double GAIN = 1.4;
    return std::min(mass, HEAVY) * force * GAIN;
}

// An invincible creature counts as recovered, so blows still reach it and resolveBlow can bounce
// them off. A true result therefore doesn't mean that health can be lost; canBeDamaged answers
// that.
bool Creature::canBeAttacked() const {
    const bool recovered = invincible || g_game->time - lastDamageTime > g_timeTillNextDamage;
    return !isDead && view->isVisible && state != State::SPAWN && recovered;
}

bool Creature::canBeDamaged() const {
    return !isDead && !invincible && view->isVisible && state != State::SPAWN;
}

bool Creature::canBlock() const {
    return hasShield && !invincible && (state == State::IDLE || state == State::MOVE || state == State::BLOCK);
}

// The direction is the way the blow travels. A creature facing (1, 0) stops one heading (-1, 0),
// as the dot product is -1; a blow from exactly side-on gives 0 and is stopped too.
bool Creature::blocksFrom(Vec2 direction) const {
    return canBlock() && dot(direction, dir) <= 0;
}

// A multiplier on how long effects last, so a lower value means a tougher creature. A boss whose
// parameter is 1 gets 0.8; with any other value it keeps its own.
double Creature::getResistance() const {
    constexpr double USUAL_FOR_BOSSES = 0.8;
    return isBoss() && params.resistance == 1 ? USUAL_FOR_BOSSES : params.resistance;
}

void Creature::resetDamageTime() {
    lastDamageTime = g_game->time;
}

HitResult Creature::sufferBlow(const Blow& blow, CreatureName attackerName, const Creature* attacker) {
    const HitResult result = takeDamage(blow, attacker);
    // die() has by now filled in HIT as the cause, so the hero's killer is recorded after the
    // damage and replaces it.
    if (result == HitResult::KILLED && isHero()) {
        death = DeathCause::SLAIN;
        slainBy = attackerName;
    }
    return result;
}

HitResult Creature::takeDamage(const Blow& blow, const Creature* attacker) {
    if (isDead) return HitResult::IGNORED;
    // Done before the damage check, so a blow that costs no health still restarts the recovery
    // time.
    resetDamageTime();
    push(blow.direction, blow.force);

    if (canBeDamaged()) {
        // Health stops at 0, which the tests below rely on: 2 health less 5 damage leaves 0, not
        // -3. With ignoreExtraDamage the same blow takes 1.
        health = std::max(0, health - (params.ignoreExtraDamage ? 1 : blow.damage));
        onHeartsLost();
        // A frozen creature at zero health stays alive unless diesFrozen is set, and unFreeze()
        // finishes it off. The blow is reported as KILLED either way.
        if (health == 0 && (!frozen || params.diesFrozen)) {
            die();
        } else {
            showDamage();
        }
        if (health == 0) return HitResult::KILLED;
    }
    if (frozen) return HitResult::HIT;

    if (canBeStunned()) stunByBlow(blow, attacker);
    if (canBeDamaged() || canBeStunned()) {
        AM->play(params.painSound);
    } else if (!invincible) {
        AM->play(g_sounds->punch);
    }
    return HitResult::HIT;
}

void Creature::stunByBlow(const Blow& blow, const Creature* attacker) {
    constexpr double STRONG_FORCE = 6;
    changeState(State::STUNNED);
    stunTime = params.stunTime;
    // A force of 6 or less gives the plain stun time, without stars.
    if (blow.force <= STRONG_FORCE) return;

    stunTime += params.stunPerForce * blow.force;
    // For a boss of resistance 1, a stunTime of 300, a stunPerForce of 20 and a force of 10 make
    // 500 ms; an attacker's might of 200 then adds 200 * 0.5 * 0.8 = 80.
    if (attacker) stunTime += attacker->mightStun() * (isBoss() ? 0.5 : 1) * getResistance();
    addStunEffect(stunTime);
}

void Creature::startDamageFlicker() {
    showDamangeTime_ = g_game->time;
}

void Creature::showDamage() {
    startDamageFlicker();
    if (!frozen) setHurtFacing();
    const auto blood = [] { return oneChanceIn(2) ? EffectType::BLOOD : EffectType::BLOOD2; };
    g_effects->play(params.bleeds ? blood() : EffectType::PUFF, *this);
}

double Creature::calculatePushForce(double force) const {
    return hasBody() ? pushImpulse(body()->mass(), force) : 0;
}

// Without a time of its own, the loss of control is measured from the usual stun time. In both
// cases it runs out one frame early.
void Creature::push(Vec2 direction, double force, std::optional<double> ms) {
    if (!canBePushed() || !hasBody()) return;
    setDamping(invincible ? params.linearDamping : params.stunLinearDamping);
    body()->applyLinearImpulse(direction * calculatePushForce(force));
    outOfControlTime = ms.value_or(params.stunTime) - g_msPerFrame;
}

void Creature::pushAndStun(double force, Vec2 direction, bool forced) {
    constexpr double STUN_PER_IMPULSE = 50;
    if (isDead || !hasBody()) return;
    const double impulse = calculatePushForce(force);
    // The stun follows the impulse, not the raw force: mass 0.5 and force 10 give an impulse of 7
    // and so 350 ms.
    const double ms = STUN_PER_IMPULSE * impulse;
    stun(ms, forced);
    // Set here as well as in stun(), which may refuse the stun; the creature is flung and loses
    // control regardless.
    outOfControlTime = ms - g_msPerFrame;
    body()->applyLinearImpulse(direction * impulse);
}

void Creature::stun(double ms, bool forced) {
    if (isDead) return;
    if (forced || canBeStunned()) {
        setHurtFacing();
        stunTime = ms;
        changeState(State::STUNNED);
        g_effects->play(EffectType::PUFF, *this);
        outOfControlTime = ms - g_msPerFrame;
        addStunEffect(ms);
    }
    // Outside the condition, so the stun damping applies even to a creature that resisted the
    // stun.
    setDamping(params.stunLinearDamping);
}

void Creature::addStunEffect(double ms) {
    constexpr double WORTH_STARS = 500;
    // While one set of stars is held, a further stun adds no second.
    if (!stunSprite_ && ms > WORTH_STARS) stunSprite_ = &g_effects->play(EffectType::STUN, *this);
}

void Creature::block() {
    if (!hasShield) return;
    changeState(State::BLOCK);
    if (!frozen) setBlockFacing();
}

void Creature::blockEnemyBlow(const Blow& blow) {
    constexpr double OVERWHELMING_FORCE = 12;
    if (isDead) return;
    g_effects->play(EffectType::PUFF, *this);
    // From a force of 12 upwards the shield no longer softens the push, and the whole force goes
    // through.
    push(blow.direction, blow.force >= OVERWHELMING_FORCE ? blow.force : BLOCKED_SHARE * blow.force);
    takeOnShield(blow.damage);
}

void Creature::takeOnShield(int damage) {
    AM->play(g_sounds->shieldBlock);
    block();
    takeShieldDamage(damage);
}

void Creature::takeShieldDamage(int damage) {
    shieldHealth -= damage;
    // Reaching exactly 0 breaks it: 3 shield health survives 2 damage but not 3.
    if (shieldHealth <= 0) breakShield();
}

void Creature::breakShield() {
    // hitShield can ask for a break just after the blow itself broke the shield; the second call
    // must not repeat the sounds and the clip.
    if (!hasShield) return;
    hasShield = false;
    loadSprite(params.defaultSprite);
    AM->play(g_sounds->shieldBreak);
    g_effects->playShieldBreakClip(position());
    // A creature doing something else carries on with it; one that was blocking can't hold that
    // pose without a shield.
    if (state != State::BLOCK) return;
    moveTarget.reset();
    setIdleFacing();
    changeState(State::IDLE);
}

}  // namespace zelkor
