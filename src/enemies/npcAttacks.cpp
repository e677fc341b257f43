// The three ways in which an enemy attacks: with a weapon, with a bow, and with its own body.

#include <algorithm>

#include "arena/game.h"
#include "combat/hero.h"
#include "combat/projectile.h"
#include "enemies/npc.h"
#include "frame/moreMath.h"
#include "platform/random.h"

namespace zelkor {
namespace {

// The variant of an archer's attack sequence that lets the arrow go.
constexpr int RELEASE = 2;

}  // namespace

// Turns durations into moments counted from the start of the attack. With a start of 790, an end
// of 100 and a rest of 850, the strike comes at 790 and ends at 890, and the rest ends at 1740.
AttackTimeline Npc::usualTimeline() const {
    const double strikeEnd = params.attackStart + params.attackEnd;
    return {params.attackStart, strikeEnd, strikeEnd + params.attackRest};
}

double Npc::restLeft() const {
    // A body attack numbers its steps differently, so it can't be compared with Swing::RESTING and
    // reports no rest. A bow attack is compared, so the RESTING in rangedAttackState() has to keep
    // the same number as Swing's.
    const bool isResting = state == State::ATTACK && subState == Swing::RESTING && !params.attackWithBody;
    return isResting ? std::max(0.0, timeline_.restEndTime - stateTime) : 0;
}

void Npc::gainMoraleFromAttack() {
    morale_ += 10 * attackSuccess;
}

void Npc::attackState() {
    if (params.attackWithBody) {
        bodyAttackState();
    } else if (params.rangedAttack) {
        rangedAttackState();
    } else {
        meleeAttackState();
    }
}

void Npc::meleeAttackState() {
    using enum Swing::Step;
    if (subState == WINDING_UP && isAirborne()) keepSequence("prepAttack");

    // Each update takes at most one step, so a long frame delays the strike but doesn't skip it.
    // The pose comes early: with a strike at 790 and a lead of 100, after 690.
    if (subState == WINDING_UP && stateTime > timeline_.strikeTime - params.attackSriteLeadTime) {
        playPose("attack");
        subState = SWINGING;
    } else if (subState == SWINGING && stateTime > timeline_.strikeTime) {
        // gainMoraleFromAttack() reads this once the rest is over, so a value left from an earlier
        // attack would be paid again.
        attackSuccess = 0;
        performMeleeAttack(true);
        subState = STRIKING;
    } else if (subState == STRIKING && stateTime > timeline_.strikeEndTime) {
        performMeleeAttack(false);
        subState = RESTING;
        if (isAirborne()) setIdleFacing();
        timeline_.restEndTime += random(0, params.attackRestRandom);
        // After its rest a shield bearer blocks, and isTimeToThink() allows thinking in BLOCK.
        // Moving lastThink_ ahead holds off that next thought; otherwise it could come as soon as
        // the shield is up.
        if (hasShield) lastThink_ = g_game->time + timeline_.restEndTime;
    } else if (subState == RESTING && stateTime > timeline_.restEndTime) {
        if (hasShield) {
            block();
        } else {
            stop();
        }
        gainMoraleFromAttack();
    }
}

void Npc::rangedAttackState() {
    enum { WINDING_UP = 1, DRAWING, SHOOTING, RESTING };
    if (!target_) {
        changeState(State::IDLE);
        return;
    }
    const bool isAiming = subState >= DRAWING && stateTime > 400 && stateTime < timeline_.strikeEndTime && !parried;
    if (isAiming && faceTarget(target_->position())) setAttackFacing(RELEASE);

    if (subState == WINDING_UP && stateTime > timeline_.strikeTime) {
        drawBow();
        subState = DRAWING;
    } else if (subState == DRAWING && stateTime > timeline_.strikeEndTime / 2) {
        attackShots_ = params.attackShots;
        subState = SHOOTING;
    } else if (subState == SHOOTING && stateTime > timeline_.strikeEndTime) {
        if (parried) {
            changeState(State::IDLE);
        } else if (!shootArrow()) {
            subState = RESTING;
        }
    } else if (subState == RESTING && stateTime > timeline_.restEndTime) {
        changeState(State::IDLE);
        gainMoraleFromAttack();
    }
}

// The more enemies there are, the longer each distant archer holds its aim.
void Npc::drawBow() {
    attackSuccess = 0;
    faceTarget(target_->position());
    sprite->play();
    // Past half the desired distance, the aim ends at attackEnd plus 250 for each living enemy
    // plus up to 100. With an attackEnd of 100 and four enemies, that is between 1100 and 1200.
    if (lengthBetween(position(), target_->position()) > params.desiredAttackDistance / 2) {
        timeline_.strikeEndTime = params.attackEnd + 250 * g_game->liveEnemies + random(0, 100);
    }
}

bool Npc::shootArrow() {
    constexpr double TOO_CLOSE_FOR_VOLLEY = 60;
    timeline_.restEndTime += random(0, params.attackRestRandom);
    shootProjectile(*this, ProjectileKind::ARROW);
    AM->play(params.attackSound);
    playPose("attack", RELEASE);

    if (attackShots_ <= 1 || playerDistanceSqrd <= TOO_CLOSE_FOR_VOLLEY * TOO_CLOSE_FOR_VOLLEY) return false;
    --attackShots_;
    // Turning the clock back keeps the archer in SHOOTING and lets it aim again. With a strike end
    // of 890 and a shot time of 200, stateTime returns to 690 and the next arrow leaves 200 later.
    stateTime = timeline_.strikeEndTime - params.attackShotTime;
    return true;
}

void Npc::bodyAttackState() {
    enum { CROUCHING = 1, FLYING, RESTING };
    if (subState == CROUCHING) keepSequence("prepAttack");

    if (!g_hero || !attackTarget_ || (subState == RESTING && stateTime > timeline_.restEndTime)) {
        changeState(State::IDLE);
        setIdleFacing();
    } else if (subState == CROUCHING && stateTime > timeline_.strikeTime) {
        leap(*attackTarget_, g_hero->position());
        subState = FLYING;
    } else if (subState == FLYING) {
        flyLeap();
        // flyLeap() can end the attack through a hit, and writing RESTING then would overwrite the
        // step of the new state.
        if (state == State::ATTACK && stateTime > timeline_.strikeEndTime) {
            resetShadow();
            setSensor(false);
            subState = RESTING;
        }
    }
}

// It only partly corrects for where the hero has gone since it crouched, so a leap can be dodged.
void Npc::leap(Vec2 plannedAim, Vec2 hero) {
    // bodyHit() clears this, so a leap lands at most one hit.
    isArmed_ = true;
    faceTarget(plannedAim);
    sprite->play("attack");

    // The aim shifts by -20% to 75% of the way the hero has gone: after 40 units, from 8 back to
    // 30 forward.
    const double correction = random(-20, 75) * 0.01;
    const Vec2 aim = plannedAim + (hero - plannedAim) * correction;
    body()->applyLinearImpulse(vectorNormalizedSafe(aim - position()) * params.jumpForce);
    setDamping(params.attackLinearDamping);

    AM->stop(std::exchange(attackSoundChannel_, std::nullopt));
    AM->play(params.attackSound);
}

void Npc::flyLeap() {
    constexpr double AIRBORNE_SPEED = 80, LANDED_SPEED = 60;
    constexpr double LANDING_TIME = 100;
    keepSequence("attack");
    setDamping(params.attackLinearDamping);
    if (touchObj_ && isArmed_ && (touchObj_->invincible || stateTime < params.attackEnd)) bodyHit(*touchObj_);
    // A shield may have struck back.
    if (state != State::ATTACK) return;

    const double velocity = length(body()->linearVelocity());
    // The offset is added to the shadow's place, so without a reset the shifts would pile up. A
    // speed of 130 gives half of jumpShadowOffset, 80 or less none, 180 or more all of it.
    resetShadow();
    shadow->y += params.jumpShadowOffset * clamp((velocity - AIRBORNE_SPEED) / 100, 0, 1);
    if (velocity < LANDED_SPEED) stateTime = std::max(stateTime, timeline_.strikeEndTime - LANDING_TIME);
}

void Npc::bodyHit(Creature& other) {
    if (!other.isHero() || !other.canBeAttacked()) return;
    const Blow blow{vectorNormalizedSafe(other.position() - position()), params.attackDmg, params.attackForce};
    isArmed_ = false;

    if (other.invincible) {
        AM->play(g_sounds->bubbleHit);
        g_effects->play(EffectType::PUFF, *this);
        other.push(blow.direction, blow.force / 2);
        push(-blow.direction, blow.force / 2);
    } else if (other.canBlock() && dot(dir, other.dir) <= 0) {
        // Reached when the two face opposite ways or at right angles: directions (1, 0) and (-1,
        // 0) give -1. A hero turned the same way as the enemy gives 1 and takes the damage.
        hitShield(other, blow);
    } else {
        damageEnemy(other, blow);
    }
    other.resetDamageTime();
    resetShadow();
}

}  // namespace zelkor
