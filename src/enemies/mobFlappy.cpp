/*
 * Flies a bird from one side of the arena to the other by balancing flaps against a downward pull.
 * The factory picks the side, and the constructor mirrors that place into exit_, whose sign gives
 * the heading and whose height is the one to cruise at. handleMovement keeps the sideways pace and
 * flaps when the bird is low, while flightMechanics pulls it down and tracks the ground beneath
 * it. A blow clears inControl_, and levelOut has to turn the bird upright before tilt takes over
 * its rotation again.
 */
#include "enemies/mobFlappy.h"

#include <algorithm>

#include "arena/game.h"
#include "enemies/flier.h"
#include "frame/clock.h"
#include "frame/moreMath.h"
#include "platform/random.h"
#include "services/gameNetworks.h"

namespace zelkor {
namespace {

// The start must lie inside ESCAPE_X, or enterFrame would remove the bird as soon as it arrived.
constexpr double START_X = 400;
constexpr double ESCAPE_X = 450;
constexpr double EARSHOT_X = 360;
constexpr double FLAP_TIME = 180;
constexpr double FLAP_IMPULSE = 4.2;  // times its density
constexpr double TUMBLE_IMPULSE = 90;

NpcParams flappyParams() {
    NpcParams p;
    p.name = CreatureName::FLAPPY;
    p.score = 1000;
    p.xp = 150;
    p.health = 2;
    p.ignoreExtraDamage = true;
    p.speed = 63;
    p.density = 3.1;
    p.linearDamping = 0.1;
    p.stunLinearDamping = 8;
    p.airborne = true;
    p.airHeight = 20;
    p.spawnInstant = true;
    p.stunTime = 200;
    p.resistance = 0.2;
    p.thinkPeriod = 150;
    p.deathSound = AM->load("Sound/birdDie.mp3");
    p.painSound = AM->load("Sound/hit.mp3");
    p.shadowOffset = 10;
    p.shadowScale = 1.4;
    p.spriteDirections = 1;
    p.defaultSprite = {
        .name = "Art/bird.png",
        .size = 48,
        .frames = 4,
        .sheetWidth = 96,
        .sheetHeight = 96,
        .spriteScale = 0.75,
        .sequenceData = {{"idle", {1, 2, 1, 3}, 300}, {"move", {1, 2, 1, 3}, 300}, {"hurt", {4}}, {"die", {4}}}};
    return p;
}

class Flappy final : public Flier {
public:
    // The base is built before the members, so x and y already hold the starting place: a start at
    // (-400, 20) gives an exit at (400, 20).
    explicit Flappy(NpcParams table) : Flier(std::move(table)), exit_(-x, y) {
        nextFlapTime_ = g_game->time + FLAP_TIME;
    }

    void enterFrame() override;
    HitResult takeDamage(const Blow& blow, const Creature* attacker) override;

private:
    bool enemyThink(bool force) override;
    bool handleMovement() override;
    void flightMechanics() override;
    void showDeath() override;

    void tilt(Vec2 velocity);
    void levelOut();

    Vec2 exit_;  // on the far side, at the height at which it cruises
    bool inControl_ = true;
};

void Flappy::enterFrame() {
    Flier::enterFrame();
    if (!isDead && std::abs(x) > ESCAPE_X) vanish();
}

bool Flappy::enemyThink(bool force) {
    updatePlayerDistance();
    if (!force && !isTimeToThink()) return false;
    if (!isMoving()) goTo(exit_);
    return true;
}

bool Flappy::handleMovement() {
    if (isAloft()) {
        Vec2 velocity = body()->linearVelocity();
        const double pace = std::abs(velocity.x);
        // A pace from 63 to 78.75 is left alone, while 40 or 90 is set back to 63 towards the
        // exit. The vertical part stays untouched, so flaps and pull keep their effect.
        if (pace < params.speed || pace > 1.25 * params.speed) velocity.x = std::copysign(params.speed, exit_.x);
        body()->setLinearVelocity(velocity);
        if (inControl_) tilt(velocity);
    }
    if (!inControl_) levelOut();

    // Knocked to the ground above its cruising height it must flap too, or it would sit there for good.
    const bool isLow = y > exit_.y + params.airHeight / 2 || !isAloft();
    // y grows downwards: with a cruising height of 0 and an airHeight of 20, it flaps once y
    // passes 10.
    if (isLow && g_game->time > nextFlapTime_) {
        if (std::abs(x) < EARSHOT_X) AM->play(AM->load("Sound/birdFlap.mp3"));
        body()->applyLinearImpulse({0, -FLAP_IMPULSE * params.density});
        nextFlapTime_ = g_game->time + FLAP_TIME + random(0, 300);
    }
    return true;
}

// Beak up while it climbs, and down while it sinks; level flight keeps its tilt.
void Flappy::tilt(Vec2 velocity) {
    constexpr double STEEPEST_CLIMB = -30, STEEPEST_DIVE = 45;
    const double side = velocity.x > 0 ? 1 : -1;
    const double degreesPerMs = velocity.y > 0 ? 0.1 : (velocity.y < 0 ? -0.2 : 0);
    // Multiplying by side makes negative mean beak up in both directions, so one pair of limits
    // serves both. Flying left at rotation 20 and climbing for 16 ms gives -20 - 3.2 = -23.2,
    // which is stored as 23.2.
    rotation = side * clamp(side * rotation + degreesPerMs * g_msPerFrame, STEEPEST_CLIMB, STEEPEST_DIVE);
}

// Turns back by 0.3 degrees per ms: in frames of 16 ms, -12 becomes -7.2, then -2.4, then 0, and
// only that last step returns control. Fixing the rotation and zeroing the spin keep the physics
// from turning the bird meanwhile.
void Flappy::levelOut() {
    const double turn = g_msPerFrame * 0.3;
    inControl_ = std::abs(rotation) <= turn;
    rotation = inControl_ ? 0 : rotation - std::copysign(turn, rotation);
    body()->setFixedRotation(true);
    body()->setAngularVelocity(0);
}

void Flappy::flightMechanics() {
    constexpr double PULL = 0.9;
    constexpr double GROUND_SINK_RATE = 0.145;  // per ms
    shadow->isVisible = !Level::outOfBounds({x, y + shadow->y});
    if (Level::outOfBounds({x, y + radius})) {
        // There is no ground out here, so the old height is forgotten; back inside, it is taken
        // afresh as airHeight below the bird.
        groundY_.reset();
        pullDown(PULL);
        return;
    }

    double ground = groundY_.value_or(y + params.airHeight);
    if (y >= ground) {
        ground = y;
        setDamping(isDead ? 2 * GROUND_DAMPING : GROUND_DAMPING);
    } else {
        setDamping(AIR_DAMPING);
        // The ground is held at most 60 below, so the shadow follows a climbing bird. Above
        // cruising height with less than 20 of room, it sinks by 0.145 per ms, or 2.32 in 16 ms,
        // until there is room again.
        ground = std::min(ground, y + 3 * params.airHeight);
        if (y < exit_.y && ground - y < params.airHeight) ground += g_msPerFrame * GROUND_SINK_RATE;
        pullDown(PULL);
    }
    groundY_ = ground;
    shadow->y = ground - y + params.shadowOffset;
    if (!isDead) shadow->alpha = shade();
}

HitResult Flappy::takeDamage(const Blow& blow, const Creature* attacker) {
    const HitResult result = Flier::takeDamage(blow, attacker);
    // Cleared whatever the result, so the next handleMovement goes through levelOut instead of
    // tilt.
    inControl_ = false;
    if (frozen) return result;
    if (result == HitResult::KILLED) AM->play(params.painSound);
    if (result == HitResult::HIT) spin(TUMBLE_IMPULSE);
    return result;
}

void Flappy::showDeath() {
    Flier::showDeath();
    spin(TUMBLE_IMPULSE, 1.5);
    unlockAchievement(Achievement::FLAPPYZELKOR);
}

}  // namespace

Npc& createFlappy(const SpawnParams& overrides) {
    SpawnParams fromTheSide = overrides;
    fromTheSide.position = Vec2{oneChanceIn(2) ? -START_X : START_X, random(-77, 60)};
    return createNPC<Flappy>(flappyParams(), fromTheSide);
}

}  // namespace zelkor
