/*
 * Gives spell casters their common behaviour: a shot in timed steps, a retreat from the hero, and
 * the rule for when they can be hit. rangedAttackState walks through raising the staff, aiming,
 * gathering, firing and resting by comparing stateTime with the shot's timeline, which raiseStaff
 * and releaseShot adjust on the way. What is fired and when a spell is ending are left to the
 * subclasses. Two helpers supply the sprite sheet layout and the table that the caster bosses
 * start from.
 */
#include "enemies/caster.h"

#include "arena/game.h"
#include "combat/figures.h"
#include "frame/moreMath.h"
#include "platform/random.h"

namespace zelkor {
namespace {

// Variants of the attack sequence.
constexpr int RELEASE = 2;
// These numbers are the endings of the attack names in casterSprite, "attack{}2" and "attack{}3",
// and must change together with them.
constexpr int GATHER = 3;

}  // namespace

// The timeline is kept from shot to shot, so a change made to it during one shot lasts until it is
// set again.
Caster::Caster(NpcParams table) : Npc(std::move(table)), shot_(usualTimeline()) {}

// Unlike others it can be hit while it appears, and being invincible does not shorten its respite.
bool Caster::canBeAttacked() const {
    // A lastDamageTime in the future also keeps hits out until that time and the respite have
    // passed.
    const bool recovered = g_game->time - lastDamageTime > g_timeTillNextDamage;
    return !isDead && recovered && view->isVisible && (frozen || !isSpellEnding());
}

// Takes at most one step per call. The target is checked first each time, so raiseStaff and
// releaseShot can use it without asking; if it is lost, the shot is given up.
void Caster::rangedAttackState() {
    enum { WINDING_UP = 1, AIMING, AIMED, GATHERING, RESTING };
    constexpr double AIMED_AT = 400, GATHERS_AT = 900;
    if (!target_) {
        changeState(State::IDLE);
    } else if (subState == WINDING_UP && stateTime > shot_.strikeTime) {
        raiseStaff();
        subState = AIMING;
    } else if (subState == AIMING && stateTime > AIMED_AT) {
        faceTarget(target_->position());
        subState = AIMED;
    } else if (subState == AIMED && stateTime > GATHERS_AT) {
        playPose("attack", GATHER);
        AM->play(AM->load("Sound/fireBallStart.mp3"));
        subState = GATHERING;
    } else if (subState == GATHERING && stateTime > shot_.strikeEndTime) {
        releaseShot();
        subState = RESTING;
    } else if (subState == RESTING && stateTime > shot_.restEndTime) {
        changeState(State::IDLE);
        gainMoraleFromAttack();
    }
}

void Caster::raiseStaff() {
    // An ordinary wizard tires: every shot lengthens its rest for good. A boss starts each shot afresh.
    if (isBoss()) shot_ = usualTimeline();
    attackSuccess = 0;
    sprite->play();
    faceTarget(target_->position());
    AM->play(params.lungeSound);
    // A target nearer than half the desired distance is shot at on the normal timeline. Farther
    // off, the shot waits longer the more enemies live: with attackEnd 1000 and 5 alive it goes
    // off after 1500 to 1700. This value is set afresh, so it does not pile up.
    if (lengthBetween(position(), target_->position()) > params.desiredAttackDistance / 2) {
        shot_.strikeEndTime = params.attackEnd + 100 * g_game->liveEnemies + random(0, 200);
    }
}

void Caster::releaseShot() {
    // Added to what is already there, so the longer rest carries over unless the timeline is
    // reset. A shield costs another 250.
    shot_.restEndTime += random(0, params.attackRestRandom) + (hasShield ? 250 : 0);
    const Vec2 target = target_->position();
    // Very near, within a third of the desired distance (about 67 out of 200), he fires the way he
    // already faces. The turn has to come before the shot.
    if (lengthBetween(position(), target) > params.desiredAttackDistance / 3) faceTarget(target);
    fireProjectile();
    AM->play(params.attackSound);
    playPose("attack", RELEASE);
}

// Picks a point to walk to: straight away from the hero by the distance give or take 20 or, when
// something is in the way and otherwise one time in four, a step round him. With a fleeDistance of
// 100 that step is 40 to 60 long.
void Caster::retreat(const AIDecision& decision, double distance) {
    const Vec2 hero = decision.target->position();
    const auto aside = [&] { return position() + wayAround(hero) * (params.fleeDistance + random(-20, 20)) / 2; };
    const auto inBounds = [this](Vec2 point) { return adjustForOutOfBounds(point, params.outOfBounds).point; };

    Vec2 goal = position() + vectorNormalizedSafe(position() - hero) * (distance + random(-20, 20));
    if (obstructions_ >= 1 || oneChanceIn(4)) {
        // The sidestep answers the obstructions counted so far, so the count starts again.
        obstructions_ = 0;
        goal = aside();
    }
    if (mindsTheEdge()) goal = inBounds(goal);
    goal = awayFromEdge(goal, params.outOfBounds);
    // A goal less than about 1.4 units away (2 when squared) would leave him standing, as when the
    // edge pushes it back onto him. He then takes a new sidestep, kept within bounds.
    goTo(lengthBetweenSqrd(position(), goal) < 2 ? inBounds(aside()) : goal);
}

void Caster::laughIfUnhurt() {
    // The time unhurt must exceed five respites; the laugh follows half a second later.
    if (g_game->time - lastDamageTime > 5 * g_timeTillNextDamage) after(500, [] { AM->play(g_sounds->laugh); });
}

// Lays out the sheet the casters share, in frames of 32. Only the walking time and the spell's own
// sequences differ, and the latter are added at the end.
SpriteDescriptor casterSprite(std::string path, double moveTime, std::initializer_list<Sequence> spell) {
    SpriteDescriptor sprite =
        figureSprite(std::move(path), 32,
                     {{"idle{}", {1}, {8}, {15}},
                      {"move{}", {1, 2, 1, 3}, {8, 9, 8, 10}, {16, 17, 16, 18}, moveTime, FOREVER, 100},
                      {"attack{}", {1, 4, 5}, {8, 11, 12}, {15, 19, 20}, 700},
                      {"attack{}2", {5, 5, 1}, {12, 12, 8}, {20, 20, 15}, 700},
                      {"attack{}3", {6, 7}, {13, 14}, {21, 22}, 100, FOREVER},
                      {"block{}", {2}, {11}, {18}},
                      {"hurt{}", {5}, {12}, {20}}},
                     {{"die1", {23, 24, 25}, 900, ONCE},
                      {"die2", {26, 27, 28}, 900, ONCE},
                      {"fall", {29, 30}, 200},
                      {"sayDie", {1, 31, 31}, 1200, ONCE}});
    sprite.sequenceData.insert(sprite.sequenceData.end(), spell);
    return sprite;
}

// The common ground of the caster bosses. It sets no name, health, speed, projectile or sprite, so
// the caller has to.
NpcParams bossCasterParams() {
    NpcParams p;
    p.density = 0.8;
    p.radius = 9;
    p.linearDamping = 11;
    p.stunLinearDamping = 7;
    p.resistance = 0.4;
    p.thinkPeriod = 150;
    p.agroDistance = 400;
    p.attackProbability = 80;
    p.standAndFightProbability = 10;
    p.desiredAttackDistance = 200;
    p.fleeDistance = 100;
    p.outOfBounds = 120;
    p.moraleFlee = 15;
    p.moraleGain = 5;
    p.rangedAttack = true;
    p.attackRadius = 6;
    p.attackForce = 15;
    p.attackDelay = 200;
    p.attackStart = 300;
    p.attackEnd = 1000;
    p.projectileInaccuracy = 10;
    p.talker = true;
    return p;
}

}  // namespace zelkor
