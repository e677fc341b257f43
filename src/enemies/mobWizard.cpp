/*
 * Runs a caster that escapes by blinking: a flight or a fall puts it into State::BLINK, and
 * ownState then steps it from gathering through fading to arrival. On arrival it is moved, its
 * cooldown starts and it goes idle. Every way out of the blink passes through changeState, which
 * clears the effect image and the falling flag. The image is shared by the fade and the arrival
 * flash, so each sets it up afresh.
 */
#include "enemies/mobWizard.h"

#include "arena/game.h"
#include "combat/hero.h"
#include "combat/projectile.h"
#include "frame/moreMath.h"
#include "platform/random.h"

namespace zelkor {
namespace {

constexpr double FLASH_ALPHA = 0.5;
constexpr double FLASH_STRETCH = 1.5;
constexpr double FLASH_SPECK = 0.1;

NpcParams wizardParams() {
    NpcParams p;
    p.name = CreatureName::WIZARD;
    p.score = 800;
    p.xp = 60;
    p.health = 5;
    p.shieldHealth = 4;
    p.speed = variedSpeed(70);
    p.radius = 9;
    p.density = 0.7;
    p.linearDamping = 10;
    p.stunLinearDamping = 5;
    p.stunTime = 100;
    p.resistance = 0.6;
    p.canCatchFire = false;
    p.thinkPeriod = 175;
    p.desiredAttackDistance = 160;
    p.fleeDistance = 100;
    p.outOfBounds = 120;
    p.rangedAttack = true;
    p.attackForce = 10;
    p.attackRadius = 7;
    p.attackStart = 300;
    p.attackEnd = 1200;
    p.attackRest = 200;
    p.attackRestRandom = 200;
    p.projectile = "Art/fireballSprite.png";
    p.projectileSpeed = 3.7;
    p.projectileInaccuracy = 15;
    p.talker = true;
    p.attackSound = AM->load("Sound/fireballLong.mp3");
    p.defaultSprite = wizardSprite("Art/wizardSprite.png", 600);
    return p;
}

// A goal that lies too near the hero moves across the pillar from him.
Vec2 mirroredAwayFrom(Vec2 anchor, Vec2 goal) {
    constexpr double OFF_CENTRE = 50;
    // Flipping one axis happens only when the hero is more than 50 off centre on it, which leaves
    // over 100 between them. With the hero at (60, 10) and a goal of (90, 20), the result is (-60,
    // 20) or, failing that, (-60, -10), as 10 is too small for the second flip.
    if (oneChanceIn(2) && std::abs(anchor.x) > OFF_CENTRE) return {-anchor.x, goal.y};
    if (oneChanceIn(2) && std::abs(anchor.y) > OFF_CENTRE) return {goal.x, -anchor.y};
    return -anchor;
}

}  // namespace

// The last blink is dated back so that the first is ready after firstBlinkAfter: with 1400 and
// 4400 it lies 3000 ms in the past, and 1400 more complete the cooldown.
Wizard::Wizard(NpcParams table, const BlinkParams& blink)
    : Caster(std::move(table)),
      blink_(blink),
      lastBlinkCooldown_(g_game->time + blink.firstBlinkAfter - blink.blinkCoolDown),
      blinkImage_(view->add<Image>("Art/blinkEffect.png")) {
    blinkImage_.setScale(1.2);
    blinkImage_.blendMode = BlendMode::ADD;
    blinkImage_.isVisible = false;
}

void Wizard::fireProjectile() {
    shootProjectile(*this, ProjectileKind::FIREBALL);
}

bool Wizard::isSpellEnding() const {
    return state == State::BLINK && stateTime > blink_.blinkTime - SPELL_ENDING_TIME;
}

bool Wizard::isBlinkReady() const {
    return g_game->time - lastBlinkCooldown_ > blink_.blinkCoolDown;
}

double Wizard::AIflee(const AIDecision& decision) {
    if (isBlinkReady() && decision.targetLenSqrd < params.fleeDistance * params.fleeDistance) {
        // Stopping comes before the blink because it switches to IDLE, which would end a blink
        // already begun.
        stop();
        changeState(State::BLINK);
        return 200;
    }
    retreat(decision, blink_.blinkDistance);
    return 200 + random(0, 500);
}

// It drops below the edge until the blink brings it back.
void Wizard::onFall() {
    // A boss with more than NEARLY_BEATEN health escapes a fall even while the cooldown runs;
    // others need a blink that is ready.
    const bool escapes = !isDead && (isBlinkReady() || (isBoss() && health > NEARLY_BEATEN));
    if (!escapes) {
        Caster::onFall();
        return;
    }
    changeState(State::BLINK);
    // Makes ownState skip the rest of the gathering. Leaving the blink clears it again.
    isFalling = true;
}

bool Wizard::changeState(State next) {
    if (state == State::BLINK && next != State::BLINK) {
        isFalling = false;
        blinkImage_.cancelTweens();
        blinkImage_.isVisible = false;
        // A blink that is cut short before the arrival shows no flash.
        if (subState == ARRIVED) showArrivalFlash();
    }
    return Caster::changeState(next);
}

void Wizard::showArrivalFlash() {
    blinkImage_.isVisible = true;
    blinkImage_.alpha = FLASH_ALPHA;
    blinkImage_.setScale(1, FLASH_STRETCH);
    blinkImage_.tween({.time = blink_.flashTime, .scale = FLASH_SPECK, .alpha = 0});
}

// Takes at most one step per call. With a blinkTime of 925 the gathering ends at 370 ms and the
// arrival comes at 925.
void Wizard::ownState() {
    const double gatheringTime = 0.4 * blink_.blinkTime;
    if (subState == STARTING) {
        subState = GATHERING;
    } else if (subState == GATHERING && (stateTime > gatheringTime || isFalling)) {
        subState = FADING;
        // Sets the clock to the end of the gathering, forward for a falling wizard and back for a
        // late frame, so the fade lasts the same either way: 555 ms of 925.
        stateTime = gatheringTime;
        startFading(gatheringTime);
    } else if (subState == FADING && stateTime >= blink_.blinkTime) {
        subState = ARRIVED;
        blink();
    }
}

// The image starts as an invisible speck and swells only after the delay. With 370 ms of delay and
// 150 of growth it is full at 520, just before the 555 ms fade ends.
void Wizard::startFading(double flashDelay) {
    blinkImage_.cancelTweens();
    blinkImage_.isVisible = true;
    blinkImage_.alpha = 0;
    blinkImage_.setScale(FLASH_SPECK);
    blinkImage_.tween({.time = 150,
                       .delay = flashDelay,
                       .xScale = 1,
                       .yScale = FLASH_STRETCH,
                       .alpha = FLASH_ALPHA,
                       .easing = Easing::IN_EXPO});
    sprite->play("blink");
    AM->play(AM->load("Sound/blinkStart.mp3"));
}

void Wizard::blink() {
    // The cooldown counts from the arrival, so a blink that is cut short doesn't start it.
    lastBlinkCooldown_ = g_game->time;
    setPosition(blinkGoal(g_hero ? g_hero->position() : Vec2{}));
    // Without this, holdGround could put the wizard back where it stood before the blink when the
    // hero leans on it.
    restingPlace_ = position();
    stopDead();

    AM->play(AM->load("Sound/blink.mp3"));
    // subState is ARRIVED by now, so this change of state also sets off the arrival flash.
    changeState(State::IDLE);
    sprite->play("blinkEnd");
    lastThink_ += blink_.blinkTime;
}

// Away from the hero, or past him when he stands between the wizard and the middle, and off to one side.
Vec2 Wizard::blinkGoal(Vec2 anchor) const {
    constexpr double TOO_NEAR = 70;
    const Vec2 toAnchor = vectorNormalizedSafe(anchor - position());
    // The hero is nearer the middle than the wizard, so a jump away from him would lead to the
    // edge. With the wizard at (100, 0), the hero at (20, 0) and a straight jump of 180, it passes
    // him and lands at (-80, 0).
    const bool isCornered = lengthSqrd(anchor) < lengthSqrd(position());
    const double distance = (isCornered ? 180 : 150) + random(-40, 40);

    const Vec2 away = isCornered ? toAnchor : -toAnchor;
    const Vec2 aside = oneChanceIn(2) ? cross(toAnchor) : -cross(toAnchor);
    const double straightness = random(1, 100) / 100.0;
    // The blend is normalized again because mixing two directions shortens it: half and half has a
    // length of about 0.71, which would cut the jump.
    const Vec2 jump = vectorNormalizedSafe(away * straightness + aside * (1 - straightness)) * distance;

    const Vec2 goal = adjustForOutOfBounds(position() + jump, params.outOfBounds).point;
    // Tested after the clamp, since pulling the goal in from the edge can bring it close to the
    // hero.
    return lengthBetween(goal, anchor) < TOO_NEAR ? mirroredAwayFrom(anchor, goal) : goal;
}

SpriteDescriptor wizardSprite(std::string path, double blinkPoseTime) {
    return casterSprite(std::move(path), 500,
                        {{"blink", {1, 4, 32}, blinkPoseTime, ONCE}, {"blinkEnd", {32}, 1, ONCE}});
}

Npc& createWizard(const SpawnParams& overrides) {
    return createNPC<Wizard>(wizardParams(), overrides, BlinkParams{});
}

}  // namespace zelkor
