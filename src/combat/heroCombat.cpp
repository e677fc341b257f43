// The blows that the hero deals and takes, and what his traits make of them.

#include "arena/game.h"
#include "combat/halo.h"
#include "combat/hero.h"
#include "frame/clock.h"
#include "frame/moreMath.h"
#include "interface/ui.h"
#include "platform/random.h"
#include "profile/dailySacrifice.h"
#include "settings.h"

namespace zelkor {
namespace {

// Both vectors point the same way only when the blow arrives from behind: a target facing {1, 0}
// that is struck along {1, 0} gives a dot of 1, a frontal blow gives -1, and one square to the
// side gives 0 and does not count.
bool isBackStab(const Creature& target, const Blow& blow) {
    return dot(blow.direction, target.dir) > 0 && target.params.canBackStab && target.params.bleeds;
}

bool canBeCrippled(CreatureName name) {
    return name == CreatureName::SOLDIER || name == CreatureName::ARCHER || name == CreatureName::BERSERKER;
}

}  // namespace

// Asking has a visible effect, so callers put this last in their conditions and the trait flashes
// only when it really acts. Code that merely wants to know, such as `hasMight`, looks in `traits`
// instead.
bool Hero::invokeTrait(Power trait) {
    if (!traits.contains(trait)) return false;
    g_ui->flashTrait(trait);
    return true;
}

void Hero::attack() {
    constexpr int PLAIN_SWING = 1, WIDE_SWING = 2;
    if (state != State::MOVE && state != State::IDLE && state != State::BLOCK) return;
    changeState(State::ATTACK);
    // The wide swing never comes twice running.
    attackAnimationVal_ = attackAnimationVal_ == WIDE_SWING ? PLAIN_SWING : random(PLAIN_SWING, WIDE_SWING);
    setAttackFacing(PLAIN_SWING);
}

void Hero::attackState() {
    // The base class moves the swing on, so the phase is compared before and after. That makes the
    // halo spike once per swing, on the frame in which the strike begins.
    const bool wasStriking = subState == Swing::STRIKING;
    Creature::attackState();
    if (!wasStriking && subState == Swing::STRIKING && hasMight()) halo.spike = 0.15;
}

bool Hero::hasMight() const {
    return traits.contains(Power::MIGHT) && health == maxHealth;
}

double Hero::mightStun() const {
    return hasMight() ? params.mightAdditionalStun : 0;
}

// Flashes the trait as well as computing, so it is not a plain getter. For a class whose attack
// force factor is 1, the force is 5.5, or 8.25 with might.
double Hero::getAttackPushForce() {
    return params.attackForce * (hasMight() && invokeTrait(Power::MIGHT) ? params.mightPushForceMultiplier : 1);
}

const Sound& Hero::lungeSound() const {
    return hasMight() && params.lungeSound == g_sounds->lunge ? g_sounds->lungeHeavy : params.lungeSound;
}

void Hero::onStrikeEnd(bool dealtDamage) {
    g_dailySacrifices->processSwing(dealtDamage);
}

// Nothing stops a whirlwind: what parries or blocks it is shoved aside.
void Hero::onBlowStopped(Creature& target, const Blow& blow) {
    if (state != State::WHIRLWIND) return;
    pushEnemy(target, blow.force, params.pushStun);
    AM->play(g_sounds->dullHit);
    parried = target.parried = false;
    g_effects->play(EffectType::PUFF, target);
}

HitResult Hero::damageEnemy(Creature& target, const Blow& blow) {
    // The two reasons share one extra point and do not add up. A back stab that counts also keeps
    // the last stand from being asked, so only one of them flashes.
    const bool gore =
        (isBackStab(target, blow) && invokeTrait(Power::BACKSTAB)) || (health == 1 && invokeTrait(Power::LASTSTAND));
    int damage = blow.damage + (gore ? 1 : 0);
    tryCripple(target, damage);
    if (characterClass().damageSoldier && target.params.name == CreatureName::SOLDIER) ++damage;
    const HitResult result = dealDamage(target, {blow.direction, damage, blow.force}, gore);
    g_dailySacrifices->processHit(target, result);
    return result;
}

void Hero::tryCripple(Creature& target, int damage) {
    if (!traits.contains(Power::CRIPPLE) || !canBeCrippled(target.params.name)) return;
    // The crippling is applied before the damage is compared with the target's health, so a
    // killing blow still cripples but skips the flash and the sound.
    if (!target.cripple(params.crippleDuration) || damage >= target.health) return;
    invokeTrait(Power::CRIPPLE);
    AM->play(g_sounds->cripple);
}

void Hero::onBlocked(Creature& attacker, const Blow& blow) {
    if (attacker.params.name != CreatureName::SLIME || attacker.isBoss() || !invokeTrait(Power::REFLEKTOR)) return;
    attacker.takeDamage({.direction = -blow.direction, .damage = 1, .force = 0.1 * blow.force});
}

// Hits taken in a whirlwind are dropped before anything is counted. `g_invincible` only zeroes the
// damage: the force is passed on, and a hit that lands still counts in the statistics.
HitResult Hero::takeDamage(const Blow& blow, const Creature* attacker) {
    if (state == State::WHIRLWIND) return HitResult::IGNORED;
    const HitResult result =
        Creature::takeDamage({blow.direction, g_invincible ? 0 : blow.damage, blow.force}, attacker);
    if (result != HitResult::IGNORED) {
        ++timesHit;
        g_dailySacrifices->processReceiveHit();
        if (recovery_) {
            // A further hit spoils the recovery under way without restarting its clock.
            recovery_->hitAgain = true;
        } else {
            recovery_ = Recovery{.timeLeft = params.regenTime};
        }
    }
    g_ui->showHearts(health, maxHealth);
    if (hasShield) showShields();
    return result;
}

// Counts down one frame per call. A hit at 0 ms and another at 5000 ms end the count at 8000 ms
// with no heart given, and a new count waits for the next hit. Full health or a missing trait
// drops the count.
void Hero::regenerate() {
    if (!traits.contains(Power::REGEN) || health >= maxHealth) recovery_.reset();
    if (!recovery_) return;
    recovery_->timeLeft -= g_msPerFrame;
    if (recovery_->timeLeft > 0) return;

    if (!recovery_->hitAgain) {
        invokeTrait(Power::REGEN);
        g_ui->showHearts(++health, maxHealth);
        AM->play(g_sounds->pickUpHeart);
    }
    recovery_.reset();
}

bool Hero::hasBloodLust() const {
    return g_game->time < bloodLustEndTimeStamp_;
}

}  // namespace zelkor
