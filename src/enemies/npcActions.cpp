// The six things that an enemy can decide to do.

#include "combat/hero.h"
#include "enemies/npc.h"
#include "frame/label.h"
#include "frame/moreMath.h"
#include "platform/random.h"

namespace zelkor {
namespace {

// A shield bearer takes this much longer to think again after an attack.
constexpr double SHIELD_DELAY = 100;

double flightDelay() {
    return 300 + random(0, 300);
}

}  // namespace

// Usually takes several thinks: it stops, then faces the target, then strikes once it has spent
// attackDelay in its state. A fleeing target or an urgent response skips the wait.
double Npc::AIattack(const AIDecision& decision) {
    const Vec2 target = decision.target->position();
    attackTarget_ = target;
    obstructions_ = 0;
    if (attackSuccess == 0) {
        faceTarget(target);
        attackSuccess = -1;
    }

    if (stateTime > params.attackDelay || decision.targetRunningAway || urgentResponse) {
        // Once aligned it keeps its facing, so a hero who steps aside during the wait isn't
        // followed.
        if (!attackAligned_) faceTarget(target);
        return startAttack(decision);
    }
    if (isMoving()) {
        faceTarget(target);
        // Stopping changes the state, which clears attackAligned_, so the aligning is left to a
        // later think.
        stop();
    } else if (!attackAligned_) {
        faceTarget(target);
        attackAligned_ = true;
    }
    return 0;
}

double Npc::startAttack(const AIDecision& decision) {
    const double delay = hasShield ? SHIELD_DELAY : 0;
    // A shield bearer hesitates twice as often. Nobody does while the hero touches it or the
    // response is urgent.
    const bool hesitates = random(1, 6) <= (hasShield ? 2 : 1) && !isHeroTouching_ && !urgentResponse;
    if (hesitates) {
        stop();
        return delay;
    }

    drawStrafeSide();
    attackAligned_ = false;
    timeline_ = usualTimeline();
    // The hurried blow halves the windup and replaces the usual rest with attackStart. With an
    // attackStart of 300 and an attackEnd of 1200 it strikes at 150, ends at 1350 and has rested
    // by 1650.
    if (urgentResponse || (decision.targetRunningAway && (params.chaser || isMeleeOnly()))) {
        timeline_.strikeTime = params.attackStart / 2;
        timeline_.strikeEndTime = timeline_.strikeTime + params.attackEnd;
        timeline_.restEndTime = timeline_.strikeEndTime + params.attackStart;
    }
    attack();
    // Covers the whole blow and its rest, so that no new decision falls in the middle.
    return delay + timeline_.restEndTime;
}

double Npc::strikeAt(Vec2 point) {
    faceTarget(point);
    timeline_ = usualTimeline();
    attack();
    return (hasShield ? SHIELD_DELAY : 0) + timeline_.restEndTime + params.thinkPeriod;
}

double Npc::AIpursue(const AIDecision& decision) {
    attackTarget_ = decision.target->position();
    double delay = 0;
    if (keepsPursuing(decision)) {
        delay = closeIn(decision);
    } else {
        giveUpPursuit(decision.target->position());
        delay = 400 + random(0, 500);
    }
    // Reset only now, because closeIn still reads the old value.
    attackSuccess = -1;
    return delay;
}

// Close to the target the chance grows by a tenth but is kept from certainty: 95 becomes 104.5 and
// is cut to 97. After two obstructions only one try in four goes on at all.
bool Npc::keepsPursuing(const AIDecision& decision) const {
    constexpr double NEAR = 100;
    constexpr double ALMOST_SURE = 97;
    double chance = params.persistance;
    if (decision.targetLenSqrd < NEAR * NEAR) {
        chance *= 1.1;
        if (chance >= 100) chance = ALMOST_SURE;
    }
    return (obstructions_ < 2 || oneChanceIn(4)) && random(1, 100) < chance;
}

double Npc::closeIn(const AIDecision& decision) {
    const Creature& target = *decision.target;
    // From afar it comes in on a curve, so that a crowd fans out.
    Vec2 aim = target.position();
    if (decision.targetLenSqrd > 80 * 80) aim += getCrossPosition(aim) * random(0, 200);

    // The gap varies from half to one and a half times the desired distance, 5.5 to 16.5 for a
    // value of 11, so enemies don't all halt on one ring.
    double gap = params.desiredAttackDistance / 2 + random(0, params.desiredAttackDistance);
    if (decision.targetLenSqrd <= gap * gap || target.isMoving()) gap = params.desiredAttackDistance;
    double stopShort = radius + target.radius + gap;
    // A negative value puts the goal beyond a fleeing hero: with a stopShort of 30 it becomes -60,
    // and a hero 50 away is chased to a point 110 away.
    if (target.isMoving() && isMeleeOnly()) stopShort = decision.targetRunningAway ? -2 * stopShort : radius;

    // Two equal points give no direction to walk in, so the distance is taken as zero.
    const double remaining = aim == position() ? 0 : lengthBetween(position(), aim) - stopShort;
    // Already close enough, so it strikes from here instead of taking a tiny step.
    if (remaining <= 1 && attackSuccess != 0) return strikeAt(target.position());
    goTo(keepInBounds(pointBetweenPoints(position(), aim, remaining)));
    return 0;
}

void Npc::giveUpPursuit(Vec2 point) {
    // Forgotten here, or old bumps would go on holding back the next pursuit.
    obstructions_ = 0;
    if (!oneChanceIn(5) || urgentResponse) {
        sideStep(point);
    } else {
        stop();
    }
}

void Npc::sideStep(Vec2 point) {
    Vec2 goal = position() + wayAround(point) * random(50, 150);
    if (oneChanceIn(3)) goal += dir * random(10, 150);
    goTo(keepInBounds(goal));
}

double Npc::AIflee(const AIDecision& decision) {
    Vec2 goal = flightGoal(decision.target->position());
    if (mindsTheEdge()) goal = keepInBounds(goal);
    // One flight uses up the order to flee.
    forceFlee_ = false;
    goTo(awayFromEdge(goal, Level::radius));
    return flightDelay();
}

// With a moraleFlee of 30, any morale above 10 minds the edge for certain. Below that it depends
// on a roll against persistance.
bool Npc::mindsTheEdge() const {
    return random(1, 100) < params.persistance || morale_ > params.moraleFlee - 20;
}

double Npc::AIOnFire() {
    constexpr double REACH = Level::radius + 30;
    // Flees from a random point rather than from the hero, so a burning enemy runs about wildly.
    Vec2 goal = flightGoal({random(-REACH, REACH), random(-REACH, REACH)});
    if (random(1, 100) < params.persistance - 30) goal = keepInBounds(goal);
    goTo(awayFromEdge(goal, Level::radius));
    return flightDelay();
}

Vec2 Npc::flightGoal(Vec2 danger) {
    const Vec2 away = vectorNormalizedSafe(position() - danger) * (params.fleeDistance + random(0, 30));
    // Swerves when the straight way has failed or can't work: after a bump, at the edge, or when
    // it stands on the danger itself and has no direction away. Otherwise it still does so by
    // chance.
    const bool swerves =
        obstructions_ >= 1 || lengthSqrd(away) < 2 || random(1, 5) <= 2 || urgentResponse || isOutOfBounds;
    if (!swerves) return position() + away;

    obstructions_ = 0;
    const Vec2 aside = wayAround(danger) * (params.fleeDistance + random(0, 20));
    return position() + (oneChanceIn(2) ? away + aside : aside);
}

double Npc::AIdoNothing() {
    constexpr double DELAY = 500;
    obstructions_ = 0;
    const bool gloats = killedHero && params.talker;

    if (random(0, 100) >= 50 && !gloats) {
        const Vec2 goal = keepInBounds(position() + Vec2{random(-500, 500), random(-500, 500)});
        // If the goal comes out as its own place, it heads for the middle instead.
        goTo(goal == position() ? Vec2{} : goal);
        return DELAY;
    }
    stop();
    if (gloats && !label && !params.killedHeroMsgs.empty()) {
        taunt(g_hero);
    } else {
        setFacing(vectorNormalizedSafe({random(-10, 10), random(-10, 10)}));
    }
    setIdleFacing();
    return DELAY;
}

void Npc::taunt(const Hero* hero) {
    if (hero) setFacing(vectorNormalizedSafe(hero->position() - position()));
    const std::string line(randomChoice(params.killedHeroMsgs));
    addCaption({.text = {line}, .showTime = 500, .bmFont = true}).show(true, 3000, 500);
    killedHero = false;
    // It taunts only once. The table belongs to this enemy alone, so others of its kind can still
    // speak.
    params.talker = false;
}

double Npc::AIheroDead() {
    return AIdoNothing() + 2000;
}

void Npc::drawStrafeSide() {
    strafesLeft_ = oneChanceIn(2);
}

// The side stays the same until drawStrafeSide is called, so that repeated thinks don't make it
// dither between left and right.
Vec2 Npc::getCrossPosition(Vec2 point) const {
    const Vec2 left = cross(vectorNormalizedSafe(point - position()));
    return strafesLeft_ ? left : -left;
}

Vec2 Npc::wayAround(Vec2 point) const {
    return getCrossPosition(touchObj_ ? touchObj_->position() : point);
}

Vec2 Npc::keepInBounds(Vec2 point) {
    const ClampedPoint clamped = adjustForOutOfBounds(point, params.outOfBounds);
    // Remembered past this call: the next flightGoal swerves if the last target had to be pulled
    // in.
    isOutOfBounds = clamped.wasOut;
    return clamped.point;
}

Vec2 Npc::awayFromEdge(Vec2 goal, double limit) const {
    constexpr double MARGIN = 15;
    // Looks at where the enemy stands, not at the goal. The goal moves 15 toward the middle even
    // if it was already in bounds.
    return length(position()) > limit - MARGIN ? goal - vectorNormalizedSafe(position()) * MARGIN : goal;
}

}  // namespace zelkor
