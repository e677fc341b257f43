// Which way a creature faces, the poses that show it, and how it steers.

#include <algorithm>

#include "arena/game.h"
#include "combat/creature.h"
#include "combat/hero.h"
#include "frame/clock.h"
#include "frame/moreMath.h"
#include "platform/random.h"

namespace zelkor {
namespace {

// A sprite with one direction turns only for a sideways part above 0.1, and NONE stands for no
// clear side. With more directions the larger part wins, and a tie goes sideways: (0.5, 0.5) is
// RIGHT, while (0.3, 0.9) is DOWN.
Facing facingOf(Vec2 direction, int spriteDirections) {
    const Facing sideways = direction.x < 0 ? Facing::LEFT : Facing::RIGHT;
    if (spriteDirections == 1) return std::abs(direction.x) > 0.1 ? sideways : Facing::NONE;
    if (std::abs(direction.x) >= std::abs(direction.y)) return sideways;
    return direction.y > 0 ? Facing::DOWN : Facing::UP;
}

// Left is drawn as right, mirrored.
std::string_view suffixOf(Facing facing) {
    switch (facing) {
        case Facing::DOWN: return "Down";
        case Facing::UP: return "Up";
        default: return "Right";
    }
}

}  // namespace

// The two time factors cancel out at 60 frames a second: 16.67 * 0.06 is about 1. At half that
// rate a frame is twice as long and the force doubles.
double forceForSpeed(double speed, double mass, double damping) {
    constexpr double GAIN = 0.04, FRAMES_PER_MS = 0.06;
    return speed * mass * damping * GAIN * g_msPerFrame * FRAMES_PER_MS;
}

// The exact direction is stored even when the drawn facing stays the same. The result tells
// whether the facing changed, and callers use it to avoid restarting animations.
bool Creature::setFacing(Vec2 direction) {
    dir = direction;
    const Facing before = std::exchange(facing, facingOf(direction, params.spriteDirections));
    mirrorForFacing();
    if (facing == before) return false;
    changeFacingTimeStamp = g_game->time;
    return true;
}

// A spin is drawn the same way round, whichever way it heads.
void Creature::mirrorForFacing() {
    const double side = facing == Facing::LEFT && state != State::WHIRLWIND ? -1 : 1;
    // copysign changes the sign and keeps the size, so repeated calls don't flip the sprite back.
    sprite->xScale = std::copysign(sprite->xScale, side);
    shadow->x = std::copysign(shadow->x, side);
}

bool Creature::changeFacing(Vec2 direction) {
    if (!setFacing(direction)) return false;
    // setFacing() doesn't pick a new sequence, so the poses that are held while turning are chosen
    // again here.
    if (state == State::IDLE) setIdleFacing();
    if (state == State::BLOCK) setBlockFacing();
    sprite->play();
    return true;
}

bool Creature::faceTarget(Vec2 point) {
    // A target on the creature's own spot gives no direction, so the facing is left alone.
    return point != position() && changeFacing(lineNormalized(position(), point));
}

double Creature::getAngle() const {
    return angleOf(dir);
}

// With several directions, "attack" facing left with variant 2 becomes "attackRight2". A sprite
// with one direction uses the bare action and ignores the variant.
void Creature::setSequenceFacing(std::string_view action, std::optional<int> variant) {
    std::string name(action);
    if (params.spriteDirections != 1) {
        name += suffixOf(facing);
        if (variant) name += std::to_string(*variant);
    }
    sprite->setSequence(name);
}

void Creature::playPose(std::string_view action, std::optional<int> variant) {
    setSequenceFacing(action, variant);
    sprite->play();
}

void Creature::keepSequence(std::string_view name) {
    // Playing a sequence that is already running would start it over on each call.
    if (sprite->sequence() != name) sprite->play(name);
}

void Creature::loadSprite(const SpriteDescriptor& descriptor) {
    if (sprite) sprite->remove();
    sprite = &loadCharacterSprite(*view, descriptor);
    // Scaled from yScale, because xScale carries the sign of the mirroring.
    sprite->setScale(sprite->yScale * params.scale);
    sprite->play("idleDown");
    sprite->toBack();
    // Under the figure: drawn over it, the shadow would grey its feet.
    shadow->toBack();
    // The new sprite comes unmirrored, so the present facing has to be applied again.
    mirrorForFacing();
}

void Creature::resetShadow() {
    shadow->y = radius + params.shadowOffset;
}

bool Creature::canMove() const {
    const bool stateAllows =
        state == State::IDLE || state == State::MOVE || state == State::WHIRLWIND || state == State::CHARGE;
    return stateAllows && isMobile && !frozen && !isDead;
}

// Sets the target; the walking itself happens in handleMovement(). Returns false if the creature
// can't move or is already there.
bool Creature::goTo(Vec2 point) {
    if (!canMove() || point == position()) return false;
    moveTarget = point;
    const bool turned = setFacing(lineNormalized(position(), point));
    // Re-entering MOVE on every call would restart the walk, so it happens on a new start or a
    // turn. A whirlwind takes the new target without leaving its state.
    if ((state != State::MOVE || turned) && state != State::WHIRLWIND) {
        changeState(State::MOVE);
        walkShown_ = false;
    }
    return true;
}

void Creature::moveBy(Vec2 direction, double factor) {
    constexpr double FAR_AHEAD = 1500;
    if (!canMove() || state == State::CHARGE) return;
    // A factor on the steering force, so 0.5 pushes half as hard. The target is set far out, so
    // that steering by direction doesn't arrive anywhere.
    moveBySpeed_ = factor;
    goTo(position() + direction * FAR_AHEAD);
}

// The body coasts to rest under its damping.
void Creature::stop() {
    if (state != State::MOVE && state != State::WHIRLWIND) return;
    currentSpeed = 0;
    outOfControlTime = 0;
    walkShown_ = false;
    moveTarget.reset();
    // A whirlwind loses its target and speed but goes on spinning.
    if (state == State::MOVE) {
        setIdleFacing();
        changeState(State::IDLE);
    }
}

void Creature::moveState() {
    // The walk isn't shown while the creature is being flung; it waits until control returns.
    if (!walkShown_ && outOfControlTime <= 0) {
        setFacing(dir);
        setMovementFacing();
        walkShown_ = true;
    } else if (invincible) {
        setDamping(params.linearDamping);
    }
    handleMovement();
}

bool Creature::handleMovement() {
    const Vec2 toGo = moveTarget.value_or(position()) - position();
    // An axis is done once the remaining way no longer points along dir. Heading right with toGo.x
    // at -2, the product is negative: it has passed the point. An axis with no heading gives 0 and
    // counts as done.
    const bool reachedX = toGo.x * dir.x <= 0;
    const bool reachedY = toGo.y * dir.y <= 0;
    // Acceleration is per second: 200 over a 16 ms frame adds 3.2. The speed starts from
    // startSpeed at least, and the cap comes after.
    currentSpeed = std::max(currentSpeed, params.startSpeed) + params.acceleration * g_msPerFrame / 1000;
    currentSpeed = std::min(currentSpeed, speed);

    const double closeEnough = currentSpeed * 0.1;  // a tenth of a second's walk
    const bool isClose = std::abs(toGo.x) < closeEnough && std::abs(toGo.y) < closeEnough;
    // One finished axis is enough when the rest is close; at speed 100 that means within 10 on
    // both axes. Having no target makes toGo zero, which also stops here.
    if ((reachedX && reachedY) || ((reachedX || reachedY) && isClose) || !hasBody()) {
        stop();
        walkShown_ = false;
        return false;
    }
    // The rest of the way lies mostly along one axis, so the heading is aimed afresh at the point.
    if (reachedX || reachedY) dir = vectorNormalized(toGo);

    // With this share of the force it settles at about the speed asked for.
    constexpr double STEERING_SHARE = 0.8;
    const double force = forceForSpeed(currentSpeed * moveBySpeed_, body()->mass(), params.linearDamping);
    // A finished axis gets no force, which keeps the creature from swinging to and fro across the
    // target line.
    const Vec2 heading{reachedX ? 0 : dir.x, reachedY ? 0 : dir.y};
    body()->applyForce(heading * STEERING_SHARE * force);
    if (!moveSoundChannel_ && liveHero()) startMovementSound();
    return true;
}

// Of a group of footsteps the first is the brisk one.
void Creature::startMovementSound() {
    constexpr double BRISK = 70;
    const auto steps = moveSound_.members();
    const auto pace = [&] { return isHero() || currentSpeed >= BRISK ? 0 : random(1, 2); };
    // pace() is called only when the sound has members; a single sound is played as it is. The
    // kept channel stops handleMovement() from starting a second loop.
    moveSoundChannel_ = AM->play(steps.empty() ? moveSound_ : steps[pace()], {.loops = LOOP_FOREVER});
}

void Creature::stopMovementSound() {
    AM->stop(std::exchange(moveSoundChannel_, std::nullopt));
}

// Test and limit are the same here, so there is no slack: whatever fails the test is pulled in at
// once.
ClampedPoint Creature::adjustForOutOfBoundsFirm(Vec2 point, double limit) const {
    return pullIn(point, limit, limit);
}

ClampedPoint Creature::adjustForOutOfBounds(Vec2 point, double limit) const {
    constexpr double MARGIN = 10;
    // Allows 10 of slack, so a creature near the line isn't corrected all the time, but tests no
    // further out than 10 inside the rim. In an arena of 300, a limit of 250 is tested at 260 and
    // one of 285 at 290.
    return pullIn(point, std::min(limit + MARGIN, Level::radius - MARGIN), limit);
}

// It stands on its lower edge, so the circle in which it is safe lies one radius higher than the arena.
ClampedPoint Creature::pullIn(Vec2 point, double testRadius, double limit) const {
    // Squared lengths are compared, which spares a square root. The flag tells the caller whether
    // the point had to be moved.
    if (lengthSqrd(point) < testRadius * testRadius) return {point, false};
    return {pointBetweenPointsMax({0, -radius}, point, limit), true};
}

}  // namespace zelkor
