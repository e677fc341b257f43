/*
 * Flies by flapping against a steady pull. Pursuit sets moveTarget, which flightMechanics() copies
 * into home_; handleMovement() steers sideways towards home_ and flaps for height. The ground line
 * in groundY_ trails the bat and governs its damping, its shadow and how far it can drop. A frame
 * runs the common enemy step, then the pull and the ground line, then the steering of an idle or
 * attacking bat. home_ outlives moveTarget, so a bat that has arrived goes on hovering there.
 */
#include "enemies/mobBat.h"

#include <algorithm>

#include "arena/game.h"
#include "combat/hero.h"
#include "frame/clock.h"
#include "frame/moreMath.h"
#include "platform/random.h"
#include "settings.h"

namespace zelkor {
namespace {

constexpr double FLAP_TIME = 100;
constexpr double FAR_OUT = 600;

}  // namespace

Bat::Bat(NpcParams table, const FlightParams& flight) : Flier(std::move(table)), flight_(flight) {
    nextFlapTime_ = g_game->time + FLAP_TIME;
}

void Bat::onSpawn() {
    g_foregroundLayer->insert(*view);
    sprite->x += 0.5;
}

void Bat::enterFrame() {
    Flier::enterFrame();
    if (isGone() || !hasBody()) return;

    // An idle or striking bat has to flap too, or the pull would bring it down to its ground line.
    // Fixing the rotation ends a spin left over from a hit.
    if (state == State::IDLE || state == State::ATTACK) {
        body()->setFixedRotation(true);
        handleMovement();
    } else if (state != State::MOVE) {
        stopMovementSound();
    }
    if (!isDead && !isBoss() && std::abs(x) > FAR_OUT && std::abs(y) > FAR_OUT) vanish();
}

void Bat::flightMechanics() {
    // Without a ground line the shadow is tried at the usual height, 35 + 4.5 = 39.5 below the
    // bat; a new line starts once that point is within bounds.
    if (!groundY_) shadow->y = params.airHeight + params.shadowOffset;
    shadow->isVisible = !Level::outOfBounds({x, y + shadow->y});

    if (moveTarget) home_ = *moveTarget;
    if (isDead && groundY_) home_.y = *groundY_;
    if (!groundY_ || y < *groundY_) {
        // Alive, it feels 0.3 of the falling speed, or 0.3 * 1.3 = 0.39 when home_ is more than a
        // radius below it; death doubles either.
        const double urge = home_.y > y + radius ? flight_.fallingMultiplier : 1;
        pullDown(flight_.groundDropRate * urge * (isDead ? 2 : 1));
    }

    if (shadow->isVisible) {
        followGround();
    } else {
        groundY_.reset();
        setDamping(AIR_DAMPING);
    }
}

// The ground line trails it at about its flying height, so that it can travel up and down the pillar's top.
void Bat::followGround() {
    double ground = groundY_.value_or(y + params.airHeight);
    // It has sunk to the line, so the line goes down with it and strong damping brakes it, three
    // times as strong for a dead bat.
    if (y >= ground) {
        ground = y;
        setDamping(isDead ? 3 * GROUND_DAMPING : GROUND_DAMPING);
    } else {
        setDamping(AIR_DAMPING);
        // With an airHeight of 35 the line sinks while the gap is under 31.5, and rises while it
        // is over 38.5 and home_ is higher up; in between it rests. For a stunned or dead bat it
        // doesn't follow, so that the bat can fall onto it.
        if (!isDead && state != State::STUNNED) {
            const double step = g_msPerFrame * g_fallingSpeed;
            if (ground - y < 0.9 * params.airHeight) ground += 0.4 * step;
            if (home_.y < y - radius && ground - y > 1.1 * params.airHeight) ground -= 0.6 * step;
        }
        // A fast climb drags the line up, at most airMaxHeight below the bat.
        ground = std::min(ground, y + flight_.airMaxHeight);
    }
    groundY_ = ground;
    shadow->y = ground - y + params.shadowOffset;
    // From then on its death fades the shadow.
    if (!isDead || stateTime <= 200) shadow->alpha = shade() / 2;
}

// It steers only sideways; its height comes from flapping against the pull.
bool Bat::handleMovement() {
    constexpr double DIVING_SPEED = 50;
    rotation = 0;
    setDamping(std::abs(home_.x - x) < radius ? hoverDamping() : AIR_DAMPING);

    Vec2 velocity = body()->linearVelocity();
    bool flaps = false;
    // y grows downwards: there is no flap while it already rises at its full speed.
    if (g_game->time >= nextFlapTime_ && velocity.y > -params.speed) {
        const bool isNearGround = groundY_ && y >= *groundY_ - 2 * radius;
        // At y = -150 with home_.y at -160 it would like to climb, but it is past the limit of
        // -140, so it dives at 50 instead.
        const bool isTooHigh = !isNearGround && y > home_.y && y < -params.outOfBounds;
        flaps = (isNearGround || y > home_.y) && !isTooHigh;
        if (isTooHigh) velocity.y = DIVING_SPEED;
    }
    // On the ground line it isn't steered; the flap, which isNearGround allows there, has to lift
    // it off first.
    if (isAloft()) body()->setLinearVelocity({steeredSpeed(velocity.x), velocity.y});
    if (flaps) {
        body()->applyLinearImpulse({0, -flight_.flapImpulse * params.density});
        nextFlapTime_ = g_game->time + FLAP_TIME + random(0, 250);
    }
    if (!moveSoundChannel_ && liveHero()) moveSoundChannel_ = AM->play(moveSound_, {.loops = LOOP_FOREVER});

    const double closeEnough = 0.2 * radius;
    if (!isMoving() || std::abs(home_.x - x) >= closeEnough || std::abs(home_.y - y) >= closeEnough) return true;
    outOfControlTime = 0;
    moveTarget.reset();
    changeState(State::IDLE);
    return false;
}

double Bat::steeredSpeed(double across) const {
    constexpr double HURRY = 1.5, HURRY_FROM_AFAR = 3.75;
    const double agility = 0.0007 * radius;  // the share of its speed that it gains per ms
    double goal = home_.x < x ? -params.speed : params.speed;
    if (isOutOfBounds) goal *= std::abs(x) > FAR_OUT ? HURRY_FROM_AFAR : HURRY;

    // With a radius of 10, a speed of 72 and a frame of 16 ms this is 72 * 0.007 * 16, about 8.
    const double change = goal * agility * g_msPerFrame;
    if (std::abs(across) < std::abs(goal)) return across + change;
    if (std::abs(across) > std::abs(goal) && across * goal > 0) return across - change;
    // Flung the wrong way faster than it flies, it is carried on until the air has slowed it.
    return across;
}

double Bat::AIpursue(const AIDecision& decision) {
    const Vec2 target = decision.target->position();
    double delay = 0;
    if (!keepsPursuing(decision)) {
        giveUpPursuit(target);
        // From 400 to 800 ms with the default idleDelay.
        delay = flight_.idleDelay + random(0, flight_.idleDelay);
    } else if (decision.targetLenSqrd <= radius * radius && attackSuccess != 0) {
        delay = strikeAt(target);
    } else {
        goTo(keepInBounds(target) - Vec2{0, radius});
    }
    attackSuccess = -1;
    return delay;
}

void Bat::attack() {
    Flier::attack();
    if (state == State::ATTACK) AM->play(g_sounds->batPreAttack);
}

void Bat::stop() {
    // A stunned bat keeps tumbling; the hover damping would halt it in the air.
    if (state == State::STUNNED) return;
    Flier::stop();
    setDamping(hoverDamping());
}

// Coming out of a stun it slows down and heads back for the middle.
bool Bat::changeState(State next) {
    if (state == State::STUNNED && next != State::STUNNED && hasBody()) {
        body()->setLinearVelocity(body()->linearVelocity() * 0.6);
        home_ = {};
        // flightMechanics() copies moveTarget over home_, so an old target left here would undo
        // the line above.
        moveTarget = home_;
        enemyThink(true);
    }
    return Flier::changeState(next);
}

void Bat::stun(double ms, bool forced) {
    if (!isDead && (forced || canBeStunned())) spin(random(8, 10) * flight_.stunAnglurImpulse);
    Flier::stun(ms, forced);
}

HitResult Bat::takeDamage(const Blow& blow, const Creature* attacker) {
    const HitResult result = Flier::takeDamage(blow, attacker);
    if (frozen) return result;
    if (result == HitResult::KILLED) AM->play(params.painSound);
    if (result == HitResult::HIT) spin(5 * flight_.stunAnglurImpulse);
    return result;
}

void Bat::showDeath() {
    Flier::showDeath();
    // The damping of 2.5, against the usual 0.04, soon winds this spin down.
    spin(random(80, 100), 2.5);
}

SpriteDescriptor batSprite(std::string path, double size, double spriteScale) {
    return {.name = std::move(path),
            .size = size,
            .frames = 4,
            .sheetWidth = 2 * size,
            .sheetHeight = 2 * size,
            .spriteScale = spriteScale,
            .sequenceData = {{"idle", {1, 2, 1, 3}, 250},
                             {"move", {1, 2, 1, 3}, 250},
                             {"prepAttack", {4, 2, 4, 3}, 250},
                             {"attack", {4, 2, 4, 3}, 250},
                             {"hurt", {1}},
                             {"die", {1}}}};
}

NpcParams batParams() {
    NpcParams p;
    p.name = CreatureName::BAT;
    p.xp = 15;
    p.score = 120;
    p.health = 2;
    p.speed = 72;
    p.density = 3.1;
    p.linearDamping = 0.1;
    p.airborne = true;
    p.airHeight = 35;
    p.canBackStab = false;
    p.resistance = 0.5;
    p.stunTime = 900;
    p.agroDistance = 70;
    p.moraleFlee = 25;
    p.thinkPeriod = 150;
    p.persistance = 80;
    p.outOfBounds = 140;
    p.attackProbability = 85;
    // AIpursue() decides on the strike itself, once the target is within a radius.
    p.desiredAttackDistance = 0;
    p.attackDistance = 0;
    p.attackDelay = 50;
    p.attackStart = 700;
    p.attackRest = 500;
    p.moveSound = g_sounds->batFlap1;
    p.painSound = p.deathSound = AM->load("Sound/slimeHit.mp3");
    p.attackSound = p.lungeSound = {};
    p.shadowOffset = 4.5;
    p.shadowScale = 1.4;
    p.spriteDirections = 1;
    p.defaultSprite = batSprite("Art/bat.png", 32, 1);
    return p;
}

Npc& createBat(const SpawnParams& overrides) {
    return createNPC<Bat>(batParams(), overrides, FlightParams{});
}

}  // namespace zelkor
