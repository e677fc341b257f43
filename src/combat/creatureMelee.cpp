// The attacker's side of a fight: the swing, its hit circle, and what becomes of a blow that lands.

#include "arena/game.h"
#include "arena/item.h"
#include "combat/creature.h"
#include "frame/moreMath.h"

namespace zelkor {
namespace {

// Holds when the two directions are opposed or at right angles. An attacker facing (1, 0) and a
// target facing (0, 1) give 0 and still count, so a guard covers the sides but not the back.
bool faceEachOther(const Creature& a, const Creature& b) {
    return dot(a.dir, b.dir) <= 0;
}

// How much of a stopped blow's force comes back: the more, the less ground its target has left to give.
std::optional<double> recoilShare(const Creature& attacker, const Creature& target) {
    // The first match wins, so a cornered target that also answers urgently returns 0.6 and not
    // 0.3. An empty result, for a whirlwind against a target with ground to spare, means no
    // recoil.
    if (target.urgentResponse) return 0.6;
    if (target.isOutOfBounds) return 0.3;
    if (attacker.state != State::WHIRLWIND) return 0.1;
    return std::nullopt;
}

// A bare hand on either side makes it a punch, even against a golem; stone is considered once both
// are armed.
const Sound& clashSound(const CreatureParams& a, const CreatureParams& b) {
    if (!a.hasWeapon || !b.hasWeapon) return g_sounds->punch;
    const bool onStone = a.name == CreatureName::GOLEM || b.name == CreatureName::GOLEM;
    return onStone ? g_sounds->parryRock : g_sounds->parryMetal;
}

}  // namespace

// The tiny offset gives two creatures on the same spot a direction, about (0.71, 0.71), where the
// difference alone would be a zero vector.
Vec2 hitDirection(Vec2 from, Vec2 to) {
    return vectorNormalizedSafe(to + Vec2{0.001, 0.001} - from);
}

void Creature::attack() {
    if (state != State::MOVE && state != State::IDLE && state != State::BLOCK) return;
    changeState(State::ATTACK);
    setAttackFacing();
}

// The guard holds from just after the swing begins until the strike ends; a resting attacker is
// open.
bool Creature::isParrying() const {
    constexpr double GUARD_UP_TIME = 20;
    return params.canParry && state == State::ATTACK && subState < Swing::RESTING && stateTime > GUARD_UP_TIME &&
           !frozen;
}

// Takes at most one step per call. With attackStart 300, attackEnd 100, attackRest 200, a lead
// time of 50 and a multiplier of 1, the pose comes after 250 ms, the strike runs from 300 to 400,
// and idling resumes after 600. A multiplier of 2 moves the strike to 600 but leaves it 100 ms
// long, as attackEnd isn't scaled.
void Creature::attackState() {
    using enum Swing::Step;
    const double strikeStart = params.attackStart * attackSpeedMultiplier;
    const double strikeEnd = strikeStart + params.attackEnd;
    const double restEnd = strikeEnd + params.attackRest * attackSpeedMultiplier;

    if (subState == WINDING_UP && stateTime > strikeStart - params.attackSriteLeadTime) {
        playPose("attack", attackAnimationVal_);
        subState = SWINGING;
    } else if (subState == SWINGING && stateTime > strikeStart) {
        // Cleared as the strike opens, so the count covers a single swing.
        attackSuccess = 0;
        performMeleeAttack(true);
        subState = STRIKING;
    } else if (subState == STRIKING && stateTime > strikeEnd) {
        performMeleeAttack(false);
        subState = RESTING;
    } else if (subState == RESTING && stateTime > restEnd) {
        changeState(State::IDLE);
    }
}

void Creature::performMeleeAttack(bool on) {
    // Repeated calls do nothing, so ending a strike that frost has already ended doesn't report it
    // to onStrikeEnd() twice.
    if (on == isStriking_) return;
    isStriking_ = on;
    if (!on) {
        parkMeleeCollider();
        onStrikeEnd(swingSuccess_);
        return;
    }
    if (!meleeCollider_) makeMeleeCollider();
    // Must precede the moment the circle goes live; dealDamage() sets it again when a blow lands.
    swingSuccess_ = false;
    AM->play(params.attackSound);
    AM->play(lungeSound());
    // The circle is placed once, ahead of the attacker, and doesn't follow him during the strike.
    meleeCollider_->setPosition(position() + dir * params.attackDistance);
    meleeCollider_->body()->setSensor(false);
}

// Made at the first strike and then kept: between strikes it is parked as a sensor, and die()
// removes it.
void Creature::makeMeleeCollider() {
    meleeCollider_ = &g_creatureLayer->add<Group>();
    Body& circle = meleeCollider_->addBody({.type = BodyType::STATIC,
                                            .radius = params.attackRadius,
                                            .filter = isHero() ? g_heroDamageFilter : g_enemyDamageFilter});
    circle.onCollision = [this](ContactPhase, Node& other) {
        const Ref object = dynamic_cast<GameObject*>(&other);
        if (!isStriking_ || !object || g_game->isPaused()) return;
        // The hit is put off until after the collision callback, as it can push, kill or remove
        // bodies that the physics step is still using. The target may vanish in the meantime,
        // hence the second check of the reference.
        after(1, [this, object] {
            if (object) meleeHit(*object, params.attackDmg, getAttackPushForce());
        });
    };
}

void Creature::parkMeleeCollider() {
    if (!meleeCollider_) return;
    meleeCollider_->body()->setSensor(true);
    meleeCollider_->setPosition(PARKED);
}

// Returns true if the blow met something, even when it was parried or blocked. Two creatures on
// the same side, hero or not, can't hurt each other.
bool Creature::meleeHit(GameObject& object, int damage, double force, HitKind kind) {
    if (auto* item = dynamic_cast<Item*>(&object)) {
        item->takeDamage(*this);
        return true;
    }
    auto* target = dynamic_cast<Creature*>(&object);
    if (!target || !target->canBeAttacked() || target->isHero() == isHero()) return false;

    const Blow blow{hitDirection(position(), target->position()), damage, force};
    // Set before the blow is resolved, because the target's death may depend on it: onFall()
    // credits the hero for a PUSH.
    target->hitBy = kind;
    resolveBlow(*target, blow);
    if (parried && force > 0 && target->canBePushed()) onBlowStopped(*target, blow);
    // A parry or a bounce doesn't pass through takeDamage(), so the recovery time is started here
    // for every outcome.
    target->resetDamageTime();
    return true;
}

// The order of the cases is the order of precedence: invincibility, then a parry, then the shield,
// then harm. A target that is both swinging and shielded therefore parries, and its shield takes
// no wear.
void Creature::resolveBlow(Creature& target, const Blow& blow) {
    if (target.invincible) {
        if (target.isRescued()) return;
        AM->play(g_sounds->bubbleHit);
        target.push(blow.direction, target.isHero() ? blow.force / 2 : blow.force);
        g_effects->play(EffectType::PUFF, *this);
    } else if (target.isParrying() && faceEachOther(*this, target)) {
        // Both sides are marked, so the target's own swing can't harm anyone through the last case
        // while the mark stands.
        parried = target.parried = true;
        parry(target, blow);
    } else if (target.canBlock() && faceEachOther(*this, target)) {
        parried = true;
        hitShield(target, blow);
    } else if (!parried) {
        damageEnemy(target, blow);
        // Something cornered at the edge gives no ground, so the attacker does.
        const bool rebounds =
            (isHero() && target.urgentResponse) || (target.isOutOfBounds && state != State::WHIRLWIND);
        // A force of 10 throws the attacker back with 2.
        if (rebounds) push(-blow.direction, 0.2 * blow.force);
    }
}

void Creature::parry(Creature& target, const Blow& blow) {
    constexpr double SHARE = 0.6;
    ++attackSuccess;
    if (isHero()) {
        // The two sides differ: the hero recoils and can stagger his target for longer, while an
        // enemy just pushes its target with 0.6 of the force.
        repel(target, blow, SHARE);
    } else {
        target.push(blow.direction, SHARE * blow.force);
        g_effects->play(EffectType::PUFF, target);
    }
    AM->play(clashSound(params, target.params));
}

// The hero's blow was stopped: sparks fly, he recoils, and the target takes a share of the force.
void Creature::repel(Creature& target, const Blow& blow, double share) {
    constexpr double MIGHT_STAGGER = 1.5;
    g_effects->play(EffectType::SPARK, target);
    if (const auto recoil = recoilShare(*this, target)) push(-blow.direction, *recoil * blow.force);
    // Might stretches the loss of control by half, from 400 ms to 600, without adding force.
    target.push(blow.direction, share * blow.force, target.params.stunTime * (hasMight() ? MIGHT_STAGGER : 1));
}

void Creature::hitShield(Creature& target, const Blow& blow, bool breaksShield) {
    ++attackSuccess;
    // The attempt has been counted by now, but a corpse takes no wear or push.
    if (target.isDead) return;
    if (isHero()) {
        repel(target, blow, BLOCKED_SHARE);
        target.takeOnShield(blow.damage);
    } else {
        target.blockEnemyBlow(blow);
    }
    // A shield-breaking blow wears the shield first, then shatters what is left and lands with
    // full damage and half the force. A boss keeps its shield and is spared that second blow.
    if (breaksShield && !target.isBoss()) {
        target.breakShield();
        damageEnemy(target, {blow.direction, blow.damage, blow.force / 2});
    }
    target.onBlocked(*this, blow);
}

HitResult Creature::damageEnemy(Creature& target, const Blow& blow) {
    return dealDamage(target, blow, false);
}

// The common end of blows that do harm. The result comes from the target's sufferBlow(), and its
// numeric value is added to attackSuccess, so the enum's values matter here.
HitResult Creature::dealDamage(Creature& target, const Blow& blow, bool gore) {
    ++attackSuccess;
    if (target.isDead) return HitResult::IGNORED;

    const HitResult result = target.sufferBlow(blow, params.name, this);
    const bool killed = result == HitResult::KILLED;
    attackSuccess += static_cast<int>(result);
    if (killed && target.isHero()) killedHero = true;
    // Tells onStrikeEnd() that the swing did something; parries and blocks alone leave it false.
    if (result != HitResult::IGNORED) swingSuccess_ = true;
    AM->play(gore && killed ? g_sounds->stabGore : params.hitSound);
    return result;
}

}  // namespace zelkor
