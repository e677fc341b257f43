/*
 * Adds a charge to the soldier. AIattack() and AIpursue() may turn a decision into a charge
 * through startsCharge(), which enters State::CHARGE; ownState() then leads it through rage, dash
 * and slide by way of subState. During the dash and the slide collision() hands contacts to
 * chargeHit(). lastCharge_ ties these together: it holds back the next charge, and repeated stuns
 * move it into the past.
 */
#include "enemies/mobBerserker.h"

#include "arena/game.h"
#include "combat/figures.h"
#include "combat/hero.h"
#include "enemies/charge.h"
#include "frame/moreMath.h"
#include "platform/random.h"

namespace zelkor {
namespace {

constexpr double THINK_DELAY_OF_CHARGE = 1500;

}  // namespace

// Starting the clock now means that it can't charge as soon as it appears.
Berserker::Berserker(NpcParams table, const ChargeParams& charge)
    : Soldier(std::move(table)), charge_(charge), lastCharge_(g_game->time) {}

void Berserker::setMovementFacing() {
    playPose(state == State::CHARGE ? "charge" : "move");
}

double Berserker::endSpawn() {
    constexpr double FIRST_RAGE_TIME = 800;
    rage();
    return Soldier::endSpawn() + FIRST_RAGE_TIME;
}

// Keeping it stunned only brings its next charge nearer.
void Berserker::onStunnedAgain() {
    Soldier::onStunnedAgain();
    // With a recharge of 7000 ms, two such stuns leave 1000 ms to wait and a third leaves none.
    lastCharge_ -= 3000;
}

double Berserker::AIattack(const AIDecision& decision) {
    return startsCharge(decision, charge_.chargeVsAttackProb) ? THINK_DELAY_OF_CHARGE : Soldier::AIattack(decision);
}

double Berserker::AIpursue(const AIDecision& decision) {
    return startsCharge(decision, charge_.chargeVsPursueProb) ? THINK_DELAY_OF_CHARGE : Soldier::AIpursue(decision);
}

bool Berserker::startsCharge(const AIDecision& decision, int chance) {
    const Vec2 target = decision.target->position();
    const bool isReady = canMove() && g_game->time > lastCharge_ + charge_.chargeRecharge;
    // A target on exactly its own x or y is turned down as well.
    if (random(0, 100) >= chance || !isReady || target.x == x || target.y == y) return false;

    moveTarget = target;
    // The recharge runs from the start of the charge, so rage and dash count towards it.
    lastCharge_ = g_game->time;
    changeState(State::CHARGE);
    return true;
}

void Berserker::ownState() {
    constexpr double LONGEST_CHARGE = 3500;
    // Not even a crippling blow slows a charge.
    speed = charge_.chargeSpeed;
    if (subState == STARTING) {
        rage();
        moveSound_ = AM->load("Sound/footstepsHeavyRun.mp3");
        // Between 1100 and 1700 ms with the default ChargeParams.
        rageTime_ = charge_.chargeDelay + random(0, charge_.chargeDelayRandom);
        subState = RAGING;
    } else if (subState == RAGING) {
        keepSequence("berserk");
        // stateTime isn't set back for the dash, so after a rage of 1700 ms some 1800 ms are left
        // until LONGEST_CHARGE.
        if (stateTime > rageTime_) startDash();
    } else if (subState == DASHING && (!handleMovement() || stateTime > LONGEST_CHARGE)) {
        endDash();
    }
}

void Berserker::rage() {
    sprite->play("berserk");
    AM->play(g_sounds->angryScream);
}

void Berserker::startDash() {
    const Hero* hero = liveHero();
    // He can't be caught any more, so the charge is called off before DASHING is set.
    if (hero && hero->isFalling) {
        stop();
        return;
    }
    subState = DASHING;
    // Without a live hero it keeps the moveTarget that startsCharge() gave it.
    if (!hero) {
        setIdleFacing();
        return;
    }
    moveTarget = aimAt(*hero);
    // A direction can't be taken from two equal points, hence the test.
    if (*moveTarget != position()) setFacing(lineNormalized(position(), *moveTarget));
    currentSpeed = 40;
    setMovementFacing();
    AM->play(AM->load("Sound/whooshQuick.mp3"));
}

// Ahead of a hero who moves, and a little beyond him.
Vec2 Berserker::aimAt(const Hero& hero) const {
    constexpr double LEADS_FROM = 50, SCATTERS_FROM = 40;
    constexpr double LEAD_SECONDS = 0.95;
    const Vec2 toHero = vectorNormalizedSafe(hero.position() - position());
    const double distance = lengthBetween(position(), hero.position());

    // With a radius of 10 the aim lies 17.5 behind the hero, so the dash runs through him instead
    // of stopping short.
    Vec2 aim = hero.position() + toHero * 1.75 * radius;
    // True if he heads within 60 degrees of straight at the berserker; leading him would then put
    // the aim too near. Otherwise a hero at speed 100 is led by 95.
    const bool comesHeadOn = dot(hero.dir, toHero) <= -0.5;
    if (hero.isMoving() && distance > LEADS_FROM && !comesHeadOn) aim += hero.dir * hero.speed * LEAD_SECONDS;
    aim = adjustForOutOfBounds(aim, params.outOfBounds).point;

    const double scatter = 0.8 * radius;
    return distance > SCATTERS_FROM ? aim + Vec2{random(-scatter, scatter), random(-scatter, scatter)} : aim;
}

// On arrival the steering has stopped it already; a dash that ran out of time slides to a halt.
void Berserker::endDash() {
    // After a contact it keeps the pose of the blow.
    if (!touchObj_) setIdleFacing();
    // This lies in the future, which puts off its next think by the rest.
    lastThink_ = g_game->time + charge_.chargeRest;
    if (state != State::CHARGE) return;
    subState = SLIDING;
    after(500, [this] {
        // Something else may have changed the state during the slide, and that must stand.
        if (state == State::CHARGE) changeState(State::IDLE);
    });
}

// It never notices the hero leaning on it.
void Berserker::collision(ContactPhase phase, Creature& other) {
    if (phase == ContactPhase::ENDED) {
        Soldier::collision(phase, other);
        return;
    }
    // One contact at a time, except that the hero always counts.
    if (other.isDead || frozen || (touchObj_ && !other.isHero())) return;

    if (isCharging()) chargeHit(other);
    if (other.isHero()) {
        touchObj_ = &other;
        // More than its thinkPeriod of 150, so that it soon decides what to do about him.
        if (isMoving()) lastThink_ -= 200;
    } else {
        bumpInto(other);
    }
}

void Berserker::chargeHit(Creature& other) {
    if (!other.canBeAttacked()) return;
    if (!other.isHero()) {
        sweepAside(*this, other, charge_.chargeForce, g_sounds->berserkerPunch);
        return;
    }
    playPose("attack");
    other.stop();
    // The hero may be gone when the timer fires, so the Ref is tested first.
    after(1, [this, hero = Ref(&other)] {
        if (hero) meleeHit(*hero, charge_.chargeDmg, charge_.chargeForce);
    });
    AM->play(params.attackSound);
    AM->play(params.lungeSound);
    g_effects->play(EffectType::PUFF, other);
}

SpriteDescriptor berserkerSprite(std::string path, Pace pace) {
    return figureSprite(
        std::move(path), 44,
        {{"idle{}", {1}, {21}, {31}},
         {"move{}", {1, 2, 1, 3}, {21, 22, 21, 23}, {32, 33, 34, 35}, pace.move, FOREVER, pace.sidewaysExtra},
         {"charge{}", {4, 5, 4, 6}, {24, 25, 24, 26}, {36, 37, 38, 39}, 200, FOREVER, 150},
         {"attack{}", {7, 8, 9, 10}, {27, 28, 29, 30}, {40, 41, 42, 43, 44}, pace.attack},
         {"block{}", {7}, {27}, {40}},
         {"hurt{}", {10}, {30}, {41}}},
        {{"die1", {13, 14, 15}, pace.die, ONCE},
         {"die2", {16, 17, 18}, pace.die, ONCE},
         {"fall", {11, 12}, 200},
         {"berserk", {19, 20}, 200}});
}

NpcParams berserkerParams() {
    // What isn't set below stays as the soldier has it.
    NpcParams p = soldierParams();
    p.name = CreatureName::BERSERKER;
    p.xp = 60;
    p.score = 600;
    p.speed = variedSpeed(72);
    p.startSpeed = 10;
    p.acceleration = 240;
    p.health = 7;
    p.density = 1.5;
    p.radius = 10;
    p.linearDamping = 14;
    p.stunLinearDamping = 14;
    p.resistance = 0.7;
    p.stunTime = 250;
    p.agroDistance = 190;
    p.persistance = 80;
    p.attackProbability = 95;
    p.desiredAttackDistance = 7;
    p.moraleFlee = 10;
    p.moraleGain = 6;
    p.thinkPeriod = 150;
    p.outOfBounds = 140;
    p.attackDelay = 145;
    p.attackStart = 250;
    p.attackRest = 260;
    p.attackRadius = 8.8;
    p.attackDistance = 8;
    p.attackForce = 9;
    p.shadowOffset = 4;
    p.fallingSound = AM->load("Sound/fallingHeavy1.mp3");
    p.defaultSprite = berserkerSprite("Art/berserker.png", {.move = 500, .sidewaysExtra = 100, .attack = 450});
    return p;
}

Npc& createBerserker(const SpawnParams& overrides) {
    return createNPC<Berserker>(berserkerParams(), overrides, ChargeParams{});
}

}  // namespace zelkor
