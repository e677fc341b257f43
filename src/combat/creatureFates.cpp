// What takes a creature out of the ordinary fight: fire, frost, the pillar's edge and death.

#include "arena/camera.h"
#include "arena/game.h"
#include "combat/creature.h"
#include "combat/hero.h"
#include "frame/clock.h"
#include "frame/label.h"
#include "frame/moreMath.h"
#include "platform/random.h"
#include "profile/dailySacrifice.h"
#include "settings.h"

namespace zelkor {
namespace {

// Levels of a corpse's fade, as shares of its decay time. A fresh one is fully opaque.
constexpr double FRESH_CORPSE = 0.6, PALE_CORPSE = 0.4, VANISHED_CORPSE = 0.05;

// Soldiers and archers that aren't big scream, in one of two voices at even odds. The rest get the
// plain sound of fire.
Sound burningSound(const Creature& creature) {
    const CreatureName name = creature.params.name;
    const bool screams = !creature.isBig() && (name == CreatureName::SOLDIER || name == CreatureName::ARCHER);
    if (!screams) return AM->load("Sound/onFire.mp3");
    return AM->load(oneChanceIn(2) ? "Sound/onFireScream1.mp3" : "Sound/onFireScream2.mp3");
}

}  // namespace

void Creature::catchFire(double ms) {
    // A fire that is still burning, still shown or still within its time isn't renewed, so
    // repeated sparks neither stack nor prolong it.
    if (isDead || onFire || !params.canCatchFire || fireEffect_ || g_game->time <= onFireTimeEnd_) return;
    // A big creature burns for a quarter of the time: 4000 ms becomes 1000. The end is set before
    // the frost check, so a thawed creature can't catch fire until that time has passed either.
    onFireTimeEnd_ = g_game->time + (isBig() ? ms / 4 : ms);
    // Fire and frost cancel out: the heat is spent on thawing, and no flame starts.
    if (frozen) {
        unFreeze();
        return;
    }
    onFireChannel_ = AM->play(burningSound(*this), {.loops = LOOP_FOREVER});
    onFire = true;
    fireEffect_ = &g_effects->play(EffectType::FLAME, *this);
    takeFireDamage();
}

void Creature::takeFireDamage() {
    // Both checks are needed. canBeAttacked() enforces the pause between hits but lets the
    // invincible through, and canBeDamaged() keeps those out.
    if (!canBeAttacked() || !canBeDamaged()) return;
    hitBy = HitKind::FIRE;
    takeDamage({.damage = 1});
}

void Creature::stopFire() {
    onFire = false;
    if (fireEffect_) {
        sprite->fillColor = {};
        fireEffect_->stop();
    }
    // The channel is emptied as it is stopped, so a second call doesn't stop the same channel
    // again.
    AM->stop(std::exchange(onFireChannel_, std::nullopt));
}

// Returns true when the creature really froze. A burning one is merely put out, and it takes
// another call to freeze it.
bool Creature::freeze(double ms) {
    constexpr double ICEBOUND_DAMPING = 10000;
    if (frozen || isDead || !hasBody()) return false;
    if (onFire) {
        stopFire();
        return false;
    }
    if (state == State::WARP) changeState(State::IDLE);
    frozen = true;
    freezePoint_ = position();
    stopDead();
    setDamping(ICEBOUND_DAMPING);
    sprite->fillColor = {200, 200, 255};
    sprite->pause();
    view->alpha = 0.4;
    stopMovementSound();
    // A strike under way is ended here, since its hit circle would otherwise stay live while the
    // creature stands frozen.
    performMeleeAttack(false);
    // Resistance shortens the frost: 5000 ms at 0.8 lasts 4000.
    freezeTimer_ = after(ms * getResistance(), [this] { unFreeze(); });
    return true;
}

void Creature::unFreeze() {
    frozen = false;
    // A thaw can come early, from fire for example, and the pending timer must not thaw a later
    // frost.
    freezeTimer_.cancel();
    stopDead();
    setDamping(params.linearDamping);
    view->alpha = 1;
    sprite->fillColor = {};

    // The delayed death of a creature that lost its last health while frozen. The kill is counted
    // before die() changes its state.
    if (health == 0 && !isDead) {
        g_dailySacrifices->processFrozenKill(*this);
        die();
        return;
    }
    // The frost cut the swing short, so it isn't resumed.
    if (state == State::ATTACK) changeState(State::IDLE);
    sprite->play();
}

bool Creature::cripple(double ms) {
    // A creature already crippled keeps its present end time; false tells the caller that nothing
    // was added.
    if (crippleTimeStampEnd_ >= g_game->time) return false;
    crippleTimeStampEnd_ = g_game->time + ms;
    return true;
}

// What can't fall is held on the pillar, unless it is nearly beaten and has just been hit.
void Creature::applyEdgeRules() {
    constexpr double REELING_TIME = 1000;
    const bool onItsFeet = !isFalling && state != State::SPAWN && state != State::EAGLE;

    // The test point is the lower edge of the body, where it stands, not its centre.
    if (onItsFeet && Level::outOfBounds({x, y + radius})) {
        if (params.canFall || health <= NEARLY_BEATEN) {
            onFall();
        } else if (!isDead) {
            onHeldAtEdge();
            holdOnPillar();
        }
    } else if (!params.canFall && !isDead && (health > NEARLY_BEATEN || g_game->time - lastDamageTime > REELING_TIME)) {
        holdOnPillar();
    }
}

void Creature::holdOnPillar() {
    // With an arena radius of 300 and a body radius of 20, the limit is 300 - 30 = 270. Speed is
    // killed when the point had to be moved, so a creature inside keeps its motion.
    const auto [point, wasOut] = adjustForOutOfBoundsFirm(position(), Level::radius - 1.5 * radius);
    setPosition(point);
    if (wasOut) stopDead();
}

// The order matters. isFalling must be set before die(), which would otherwise show a death effect
// on the pillar, and the stun must be read before die() changes the state. die() then keeps
// FALLING, as it fills in a cause only where there is none.
void Creature::onFall() {
    startFalling();
    if (state == State::STUNNED) death = DeathCause::FALLING;
    if (Hero* hero = liveHero(); hero && hitBy == HitKind::PUSH) hero->countPushedOff();
    die();
    dropPastTheRim();
}

void Creature::startFalling() {
    isFalling = true;
    shadow->isVisible = false;
}

void Creature::dropPastTheRim() {
    behindPillar = g_currentLevel->insertFallingObject(*view);
}

void Creature::fall() {
    constexpr double TOP_SPEED = 250;
    constexpr double CEILING = -380;
    constexpr double OUT_OF_SIGHT = 500;
    // It always drifts sideways, so that it clears the shaft.
    constexpr double MIN_DRIFT = 80, MAX_DRIFT = 240;

    // The hero is exempt, so his object outlives the drop.
    if (isDead && !isHero() && y > OUT_OF_SIGHT) {
        destroy();
        return;
    }
    Vec2 velocity = body()->linearVelocity();
    velocity.y += g_msPerFrame * g_fallingSpeed;
    if (velocity.y > TOP_SPEED) {
        velocity.y = TOP_SPEED;
    } else if (y < CEILING) {
        y = CEILING;
        velocity.y = 0.5;
    }
    // With no sideways speed, the side of the arena decides: at x = -50 it drifts left at 80. A
    // speed of -30 is raised to -80, and one of 400 is cut to 240.
    const bool leftward = velocity.x == 0 ? x < 0 : velocity.x < 0;
    velocity.x = clamp(std::abs(velocity.x), MIN_DRIFT, MAX_DRIFT) * (leftward ? -1 : 1);
    // Damping would eat into the speed set here, so it is cleared on each call.
    setDamping(0);
    body()->setLinearVelocity(velocity);
}

void Creature::die() {
    // Keeps a corpse that slides over the edge from dying twice; onFall() still makes it fall.
    if (isDead) return;
    enterDeadState();
    view->toBack();
    if (death == DeathCause::NONE) death = DeathCause::HIT;
    if (!isFalling) showDeathEffect();
    removeIfPresent(meleeCollider_);
}

void Creature::enterDeadState() {
    setSensor(true);
    moveTarget.reset();
    stopMovementSound();
    changeState(State::DEAD);
    isDead = true;
    // Counted in milliseconds of fade left: with a decayTime of 10000 it starts at 6000.
    corpseFade_ = FRESH_CORPSE * params.decayTime;
    removeIfPresent(label);
}

void Creature::showDeathEffect() {
    // Half the deaths gush, and the other two kinds of blood get a quarter each.
    const auto blood = [] {
        if (oneChanceIn(2)) return EffectType::BLOODGUSHER;
        return oneChanceIn(2) ? EffectType::BLOOD : EffectType::BLOOD2;
    };
    g_effects->play(params.bleeds ? blood() : EffectType::PUFF, *this);
}

void Creature::showDeath() {
    sprite->play("die");
    sprite->toBack();
    AM->play(params.deathSound);
}

void Creature::showFalling() {
    sprite->play("fall");
    AM->play(params.fallingSound);
}

void Creature::showEnd() {
    if (isFalling) {
        showFalling();
        return;
    }
    showDeath();
    shadow->tween({.time = 800, .delay = 200, .alpha = 0});
}

// Runs the aftermath as steps, at most one per call. Each step moves subState on, so the sounds
// and payForDeath() happen once.
void Creature::deadState() {
    enum { STRUCK = 1, DYING, LYING };
    constexpr double BODY_LIFETIME = 6000, CORPSE_LIFETIME = 60000;
    if (!isFalling) {
        settleCorpse();
        fadeCorpse();
        // The fade may just have destroyed the creature, and nothing below may touch it then.
        if (isGone()) return;
    }

    if (subState == STRUCK) {
        // The death pose waits 200 ms, during which the creature still shows the blow.
        if (stateTime <= 200) return;
        subState = DYING;
        showEnd();
        payForDeath();
    } else if (subState == DYING && stateTime > 1000) {
        subState = LYING;
        stopFire();
        if (isHero()) g_camera->setFocusObject(nullptr);
    } else if (stateTime > BODY_LIFETIME && hasBody() && !isFalling) {
        removeBody();
    } else if (stateTime > CORPSE_LIFETIME) {
        // Only the creature leaves the world: what is seen of it stays until the run ends.
        remove();
    }
}

void Creature::settleCorpse() {
    // The change of parent makes this happen once. The fade starts afresh here, so what was lost
    // in the first 400 ms is given back.
    if (stateTime > 400 && hasBody() && view->parent() != g_backgroundLayer) {
        g_backgroundLayer->insert(*view);
        corpseFade_ = FRESH_CORPSE * params.decayTime;
    }
    setDamping(0.6 * params.stunLinearDamping);
}

// Quickly to two thirds, then slowly to nothing.
void Creature::fadeCorpse() {
    constexpr double QUICK_PACE = 25;
    // The slow step below is taken as well, so the quick phase loses 26 ms of fade per ms. With a
    // decayTime of 10000, it covers 6000 to 4000 in about 77 ms.
    if (corpseFade_ > PALE_CORPSE * params.decayTime) corpseFade_ -= QUICK_PACE * g_msPerFrame;
    if (corpseFade_ <= VANISHED_CORPSE * params.decayTime) {
        destroy();
        return;
    }
    corpseFade_ -= g_msPerFrame;
    sprite->alpha = corpseFade_ / (FRESH_CORPSE * params.decayTime);
}

}  // namespace zelkor
