// How an enemy decides, a few times a second, what to do next.

#include "arena/game.h"
#include "combat/hero.h"
#include "enemies/npc.h"
#include "frame/moreMath.h"
#include "platform/random.h"

namespace zelkor {
namespace {

constexpr double squared(double value) {
    return value * value;
}

}  // namespace

bool Npc::enemyThink(bool force) {
    // Kept fresh even when no thought is due, because attacks read the distance between thoughts,
    // as shootArrow() does.
    updatePlayerDistance();
    if (!force && !isTimeToThink()) return false;

    target_ = g_hero.get();
    regainMorale();
    AIDecision decision{.target = g_hero, .targetLenSqrd = playerDistanceSqrd};
    const bool panics = onFire && !isBoss();

    if (const Hero* hero = liveHero(); !hero) {
        decision.type = panics && !isBig() ? AIAction::ONFIRE : AIAction::HERODEAD;
    } else if (panics) {
        // This halves the squared distance, not the distance itself: with 160, a burning enemy
        // flees from a hero within about 113 and otherwise just runs about burning.
        decision.type = playerDistanceSqrd < squared(params.agroDistance) / 2 ? AIAction::FLEE : AIAction::ONFIRE;
    } else if (playerDistanceSqrd < squared(params.agroDistance)) {
        decideAgainst(*hero, decision);
    }
    act(decision);
    return true;
}

void Npc::updatePlayerDistance() {
    const Hero* hero = liveHero();
    if (hero && state != State::SPAWN && state != State::DEAD) {
        playerDistanceSqrd = lengthBetweenSqrd(position(), hero->position());
    }
}

bool Npc::isTimeToThink() const {
    const bool isFree = state == State::IDLE || state == State::MOVE || state == State::BLOCK;
    return isFree && !frozen && g_game->time - lastThink_ > params.thinkPeriod;
}

void Npc::regainMorale() {
    // Added once per thought, so the pace depends on how often the enemy thinks. The last step can
    // pass FULL_MORALE by less than one gain.
    if (morale_ < FULL_MORALE) morale_ += params.moraleGain;
}

void Npc::act(const AIDecision& decision) {
    const auto run = [&] {
        switch (decision.type) {
            case AIAction::ATTACK: return AIattack(decision);
            case AIAction::PURSUE: return AIpursue(decision);
            case AIAction::FLEE: return AIflee(decision);
            case AIAction::HERODEAD: return AIheroDead();
            case AIAction::ONFIRE: return AIOnFire();
            case AIAction::NOTHING: break;
        }
        return AIdoNothing();
    };
    // An action returns how long the next thought should be put off, and thinkPeriod comes on top:
    // a returned 300 means a regular thought after 510 by default.
    lastThink_ = g_game->time + run();
}

bool Npc::isBehind(const Creature& hero) const {
    return dot(hero.dir, dir) > 0 && liesAhead(hero);
}

void Npc::decideAgainst(const Hero& hero, AIDecision& decision) {
    decision.targetRunningAway = hero.isMoving() && isMoving() && isBehind(hero) &&
                                 g_game->time - hero.changeFacingTimeStamp > params.runningAwayTime;
    // Reads targetRunningAway, so that must be set first. The answer is kept for the whole
    // decision, because the range is partly random and a second call could disagree.
    const bool inRange = isInRange(hero, decision);
    updateUrgency();

    const bool isShaken = morale_ < params.moraleFlee;
    if (isShaken && isIdle() && !urgentResponse) decision.type = cautiousAction(hero, inRange);

    if (inRange) {
        decision.type = backsOff(hero) ? AIAction::FLEE : AIAction::ATTACK;
    } else if (!isShaken && hero.state != State::WHIRLWIND) {
        decision.type = AIAction::PURSUE;
    } else if (!params.fleesWhenShaken) {
        // Out of range, this also replaces a FLEE that cautiousAction() may have chosen.
        decision.type = AIAction::NOTHING;
    }
}

bool Npc::isInRange(const Hero& hero, const AIDecision& decision) const {
    constexpr double SLACK = 0.1;
    const bool touchesHero = touchObj_ == &hero;

    double desired = radius + params.desiredAttackDistance + hero.radius - SLACK;
    // A big enemy swings early at a hero who comes towards it.
    if (hero.isMoving() && !isBehind(hero) && isBig()) desired += 2 * hero.radius;
    // The range is drawn anew for each thought: radii of 8 and a wanted gap of 8 make 23.9, which
    // becomes something between about 19 and 31.
    desired = random(0.8 * desired, 1.3 * desired);
    // Against a hero who runs away, a melee enemy keeps chasing until it is almost upon him. The
    // longer reach below is then ruled out too, unless the kind always uses it.
    if (decision.targetRunningAway && isMeleeOnly() && !touchesHero) desired = hero.radius;
    if (playerDistanceSqrd <= squared(desired)) return true;

    const double reach = params.attackDistance + params.attackRadius + hero.radius - SLACK;
    const bool usesReach = params.alwaysUsesReach || (isMeleeOnly() && !decision.targetRunningAway && !touchesHero);
    return usesReach && playerDistanceSqrd <= squared(reach);
}

void Npc::updateUrgency() {
    constexpr double CORNERING_DISTANCE = 25;
    const bool isPressed = isHeroTouching_ || (!params.canFall && playerDistanceSqrd < squared(CORNERING_DISTANCE));
    const bool isAtEdge = isOutOfBounds || adjustForOutOfBounds(position(), params.outOfBounds).wasOut;
    // It takes an edge to become urgent but not to stay so: an enemy driven from the edge keeps
    // its urgency until it is no longer pressed.
    urgentResponse = isPressed && (isAtEdge || urgentResponse);
}

AIAction Npc::cautiousAction(const Hero& hero, bool inRange) {
    const bool dares = inRange && !isRangedOnly() && random(0, 100) <= params.attackProbability && !forceFlee_;
    // forceFlee_ rules out daring, so it always leads to flight here. Otherwise an enemy that
    // doesn't dare flees only from a near hero, and waits facing a distant one.
    if (!dares && (forceFlee_ || playerDistanceSqrd < squared(params.fleeDistance))) return AIAction::FLEE;
    faceTarget(hero.position());
    return dares ? AIAction::ATTACK : AIAction::NOTHING;
}

// Whether it flees from a hero whom it could attack.
bool Npc::backsOff(const Hero& hero) const {
    if (hero.state == State::WHIRLWIND || forceFlee_) return true;
    if (isRangedOnly()) {
        const bool isTooClose = playerDistanceSqrd < squared(params.fleeDistance);
        // With the default of 130 the first test can't pass, which leaves the one chance in four,
        // at whatever distance.
        if ((isTooClose && random(1, 100) > params.standAndFightProbability) || oneChanceIn(4)) return true;
    }
    return random(0, 100) >= params.attackProbability && !isHeroTouching_;
}

}  // namespace zelkor
