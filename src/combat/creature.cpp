/*
 * Gives a fighter its place, its view and its state machine, and runs it one frame at a time. The
 * constructor leaves it unseen and without a body; spawnState later calls enterArena, which adds
 * the body, and leaving SPAWN lets it become solid. enterFrame deals with tint, edge and fall,
 * then hands over to the method of the present state. In changeState, leaveState clears up after
 * the old state before the clock and the steps start again. The view lies in a draw layer, apart
 * from the creature, so it is moved and removed by hand.
 */
#include "combat/creature.h"

#include <algorithm>

#include "arena/game.h"
#include "arena/treasureChest.h"
#include "combat/hero.h"
#include "frame/clock.h"
#include "frame/label.h"
#include "frame/moreMath.h"
#include "interface/ui.h"
#include "platform/random.h"
#include "settings.h"

namespace zelkor {
namespace {

constexpr double APPEARING_TIME = 500;

// The square reaches far out at its corners, (150, 150) being 212 from the centre, so a point out
// of bounds is pulled in.
Vec2 drawSpawnPoint() {
    constexpr int REACH = 150;
    return Level::adjustForOutOfBoundsFirm({random(-REACH, REACH), random(-REACH, REACH)}).point;
}

Vec2 drawSpawnPointAwayFromHero() {
    constexpr double CLEARANCE = 60;
    constexpr int MAX_REDRAWS = 10;
    Vec2 point = drawSpawnPoint();
    const Hero* hero = liveHero();
    // After ten redraws the last point is taken even if it is nearer than 60. Without a live hero
    // the first draw stands.
    for (int i = 0; hero && i < MAX_REDRAWS && lengthBetween(point, hero->position()) < CLEARANCE; ++i) {
        point = drawSpawnPoint();
    }
    return point;
}

SpriteDescriptor spawnFlashSprite() {
    return {.name = "Art/spawnSprite.png",
            .width = 32,
            .height = 128,
            .frames = 3,
            .sheetWidth = 96,
            .sheetHeight = 128,
            .sequenceData = {{"start", {1, 2, 3}, 300}}};
}

}  // namespace

SpriteDescriptor fallbackSprite() {
    constexpr double STRIDE = 600, SWING = 500;
    return {.name = "Art/heroSprite.png",
            .size = 32,
            .frames = 24,
            .sheetWidth = 192,
            .sheetHeight = 128,
            .spriteScale = 2,
            .sequenceData = {{"idleDown", {1}, 1, ONCE},
                             {"moveDown", {1, 2, 1, 3}, STRIDE},
                             {"attackDown", {4, 5, 6, 1}, SWING, ONCE},
                             {"blockDown", {4}, 1, ONCE},
                             {"hurtDown", {6}, 1, ONCE},
                             {"idleUp", {7}, 1, ONCE},
                             {"moveUp", {7, 8, 7, 9}, STRIDE},
                             {"attackUp", {10, 11, 12, 7}, SWING, ONCE},
                             {"blockUp", {10}, 1, ONCE},
                             {"hurtUp", {12}, 1, ONCE},
                             {"idleRight", {13}, 1, ONCE},
                             {"moveRight", {14, 15, 14, 16}, STRIDE},
                             {"attackRight", {17, 18, 19, 13}, SWING, ONCE},
                             {"blockRight", {17}, 1, ONCE},
                             {"hurtRight", {19}, 1, ONCE},
                             {"die", {21, 22, 23}, g_deathAnimationTime, ONCE},
                             // The two cells that nothing else shows.
                             {"fall", {20, 24}, 300}}};
}

Creature::Creature(std::shared_ptr<CreatureParams> table)
    : paramsTable_(std::move(table)),
      params(*paramsTable_),
      spawnDelay(params.spawnDelay),
      speed(params.speed),
      health(params.health),
      maxHealth(params.health),
      hasShield(params.hasShield),
      shieldHealth(params.shieldHealth),
      attackSpeedMultiplier(params.attackSpeedMultplier),
      stunTime(params.stunTime),
      moveSound_(params.moveSound) {
    type = ObjectType::CREATURE;
    alignment = params.alignment;
    radius = params.radius;
    // Worked out before linearDamping is scaled, so that a stun never damps more than normal: 5
    // for the stun, 3 for normal and a multiplier of 2 make both 6, while the other order would
    // give 10 against 6. The results go into the table itself, so two creatures must not share
    // one.
    params.stunLinearDamping = std::min(params.stunLinearDamping, params.linearDamping) * g_linearDampingMult;
    params.linearDamping *= g_linearDampingMult;
    setPosition(chooseSpawnPoint());
    buildView();
    if (params.treasureKey) pickUpTreasureKey();
}

Vec2 Creature::chooseSpawnPoint() const {
    Vec2 point = params.position ? *params.position : drawSpawnPointAwayFromHero();
    // Only an exact match of position counts, so objects may still overlap. A position fixed in
    // params gives way to a random one too.
    g_game->forEachObject([&point](const GameObject& object) {
        while (object.position() == point) point = drawSpawnPoint();
    });
    return point;
}

void Creature::buildView() {
    view = &(isHero() ? g_heroLayer : g_creatureLayer)->add<Group>();
    view->setPosition(position());
    view->isVisible = false;

    shadow = &view->add<Image>("Art/shadow.png");
    shadow->alpha = 0.7;
    shadow->xScale = params.shadowScale;
    shadow->x = 1;
    resetShadow();
    loadSprite(hasShield && params.shieldSprite ? *params.shieldSprite : params.defaultSprite);
}

void Creature::pickUpTreasureKey() {
    removeIfPresent(treasureKey);
    treasureKey = &view->add<Image>(g_treasureKeyData.imageName);
    treasureKey->setPosition(g_treasureKeyData.offset);
    treasureKey->setScale(g_treasureKeyData.scale);
    pulseObjScale(*treasureKey, keyPulse_, 0.75, 0.5);
    g_treasureKeyInstance = treasureKey.get();
}

Label& Creature::addCaption(LabelOptions options) {
    removeIfPresent(label);
    options.position = {0, -0.55 * sprite->height()};
    label = &createLabel(*view, options);
    return *label;
}

void Creature::enterFrame() {
    view->setPosition(position());
    // Taken afresh from params each frame, so that the cripple factor further down doesn't pile
    // up.
    speed = topSpeed();
    outOfControlTime = std::max(0.0, outOfControlTime - g_msPerFrame);
    if (label) label->enterFrame();
    updateTint();

    if (!isAirborne()) {
        applyEdgeRules();
        holdGround();
        if (isFalling && hasBody()) fall();
        if (isGone()) return;
    }
    if (crippleTimeStampEnd_ > g_game->time) speed *= params.crippleMultiplier;

    if (frozen) {
        stopDead();
        setPosition(freezePoint_);
        // The view followed the drifting body at the top of this frame, so it has to go back too.
        view->setPosition(freezePoint_);
    } else {
        runState();
    }
    if (treasureKey) pulseObjOnFrame(*treasureKey, keyPulse_);
    // The clock runs on while it is frozen, so a stun can run out in the meantime and end in the
    // first frame after the thaw.
    stateTime += g_msPerFrame;
}

double Creature::topSpeed() const {
    constexpr double PANIC = 1.35;
    return onFire && !isBig() ? params.speed * PANIC : params.speed;
}

void Creature::updateTint() {
    // Damage wins over fire: for 700 ms the flicker hides the grey, then the tint is cleared, and
    // the next frame brings the grey back if the creature still burns.
    if (!showDamangeTime_) {
        if (onFire) sprite->fillColor = {100, 100, 100};
    } else if (g_game->time - *showDamangeTime_ < DAMAGE_FLICKER_TIME) {
        sprite->fillColor = {random(100, 255), random(100, 255), random(100, 255)};
    } else {
        sprite->fillColor = {};
        showDamangeTime_.reset();
    }
}

void Creature::runState() {
    switch (state) {
        case State::SPAWN: return spawnState();
        case State::IDLE: return idleState();
        case State::MOVE: return moveState();
        case State::ATTACK: return attackState();
        case State::STUNNED: return stunnedState();
        case State::BLOCK: return blockState();
        case State::DEAD: return deadState();
        default: return ownState();
    }
}

bool Creature::changeState(State next) {
    if (state == next) return false;
    leaveState();

    state = next;
    subState = 1;
    stateTime = 0;
    parried = false;
    walkShown_ = false;
    moveSound_ = params.moveSound;
    resetShadow();
    mirrorForFacing();
    // The stunned and the dead get the weaker damping, so a blow sends them sliding further.
    setDamping(next == State::STUNNED || next == State::DEAD ? params.stunLinearDamping : params.linearDamping);
    return true;
}

void Creature::leaveState() {
    if (state == State::STUNNED && stunSprite_) stunSprite_->stop();
    const bool wasWalking = state == State::MOVE || state == State::WHIRLWIND || state == State::CHARGE;
    // An airborne creature keeps its sound and its speed from one state to the next.
    if (wasWalking && !isAirborne()) {
        stopMovementSound();
        currentSpeed = 0;
    }
    performMeleeAttack(false);
    AM->stop(std::exchange(attackSoundChannel_, std::nullopt));

    // The rest runs however SPAWN ends, so a creature that is taken out of it early is still shown
    // and still gets its caption.
    if (state != State::SPAWN) return;
    view->isVisible = true;
    sprite->play();
    becomeSolidSoon();
    if (!params.msg.empty()) {
        const auto duration = params.msgTime > 0 ? std::optional(params.msgTime) : std::nullopt;
        addCaption({.text = {std::string(params.msg)}}).show(true, duration);
    }
}

void Creature::spawnState() {
    // The steps share one clock, which started with the creature, so the wait for the hero counts
    // towards spawnDelay.
    if (subState == AWAITING_HERO) {
        if (!liveHero()) return;
        if (isBoss()) g_game->playBossMusic();
        subState = WAITING_UNSEEN;
    } else if (subState == WAITING_UNSEEN) {
        if (stateTime > spawnDelay && !g_game->isGameOver() && liveHero() && !dontSpawn) enterArena();
    } else if (stateTime > spawnDelay + APPEARING_TIME) {
        leaveSpawn();
    }
}

// The body enters as a sensor: it reports contacts but blocks nobody until becomeSolidSoon has
// done its work.
void Creature::enterArena() {
    Body& body = addBody({.radius = radius,
                          .density = params.density * g_densityMult,
                          .friction = params.friction * g_frictionMult,
                          .bounce = params.bounce * g_bounceMult,
                          .filter = isHero() ? g_heroFilter : g_enemyFilter,
                          .isSensor = true});
    body.setFixedRotation(true);
    body.setLinearDamping(params.linearDamping);
    body.onCollision = [this](ContactPhase phase, Node& other) {
        if (auto* creature = dynamic_cast<Creature*>(&other)) collision(phase, *creature);
    };

    view->isVisible = true;
    view->alpha = 0;
    // spawnInstant changes the look of the entry and not its length, for the 500 ms of APPEARING
    // still have to pass.
    const double fadeTime = params.spawnInstant ? params.spawnAlphaTime : APPEARING_TIME;
    view->tween({.time = fadeTime, .alpha = 1, .easing = Easing::IN_EXPO});
    if (!params.spawnInstant) {
        showSpawnFlash();
    } else if (params.spawnVel) {
        // The weaker damping lets the impulse carry it; the next changeState sets the damping
        // anew.
        body.setLinearDamping(params.stunLinearDamping);
        body.applyLinearImpulse(*params.spawnVel);
    }

    subState = APPEARING;
    // Setting the clock back lengthens APPEARING: with a spawnDelay of 1000 it ends just past
    // 1500, or past 1800 if endSpawn answers 300.
    stateTime -= endSpawn();
    if (isBoss()) g_ui->createBossHealth(params.bossName, params.health);
    onSpawn();
}

void Creature::showSpawnFlash() {
    Sprite& flash = loadSpriteClip(*view, spawnFlashSprite());
    flash.setScale(isHero() ? 1.5 : 1, 3.2);
    // Puts the foot of the flash 2 radii below the centre: 128 high at a scale of 3.2 is 409.6, so
    // for a radius of 10 y is 20 - 204.8 = -184.8. It reads yScale, so the scale has to be set
    // first.
    flash.y = 2 * radius - flash.height() * flash.yScale / 2;
    flash.blendMode = BlendMode::ADD;
    flash.fillColor = params.spawnSpriteColor.value_or(Color{});
    flash.play();
    flash.tween({.time = 900, .delay = APPEARING_TIME, .alpha = 0, .easing = Easing::OUT_EXPO, .onComplete = [&flash] {
                     flash.remove();
                 }});
    AM->play(g_sounds->warpLightning);
    after(200, [this] { g_effects->play(EffectType::PUFF, *this); });
}

void Creature::becomeSolidSoon() {
    // The test waits until the 200 ms are up, as the creature may die meanwhile. The dead and the
    // airborne stay sensors, which others pass through.
    after(200, [this] {
        if (!isDead && !isAirborne()) setSensor(false);
    });
}

void Creature::idleState() {
    if (isAirborne()) moveState();
}

void Creature::blockState() {
    setDamping(params.linearDamping);
    if (stateTime <= params.blockTime) return;
    changeState(State::IDLE);
    setIdleFacing();
}

void Creature::stunnedState() {
    if (stateTime <= stunTime) return;
    changeState(State::IDLE);
    setIdleFacing();
}

void Creature::pauseObj(bool paused) {
    if (paused) {
        sprite->pause();
    } else if (!isDead && (state == State::MOVE || state == State::WHIRLWIND)) {
        // Only a walk or a whirl is set going again; another pose stays as the pause left it.
        sprite->play();
    } else {
        return;
    }
    // Without this the random colour of a damage flicker could stay for the whole pause.
    sprite->fillColor = {};
}

void Creature::silence() {
    stopMovementSound();
}

void Creature::destroy() {
    isDead = true;
    stopMovementSound();
    AM->stop(std::exchange(onFireChannel_, std::nullopt));
    removeIfPresent(meleeCollider_);
    // The view isn't a child of the creature, so remove alone would leave it on the screen.
    removeIfPresent(view);
    remove();
}

void Creature::setDamping(double damping) {
    if (hasBody()) body()->setLinearDamping(damping);
}

void Creature::setSensor(bool sensor) {
    if (hasBody()) body()->setSensor(sensor);
}

void Creature::stopDead() {
    if (hasBody()) body()->setLinearVelocity({});
}

}  // namespace zelkor
