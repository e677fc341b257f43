/*
 * Sets up the hero from the profile and his loadout and, each frame, adds his pulse, bloodlust,
 * halo, abilities, recovery and eagle to what Creature does. resetStats derives his numbers, and
 * changeState renews the halo's power and tells the abilities. Once he is dead, enterFrame stops
 * after Creature's step and the pulse, so the halo, abilities and eagle are no longer stepped from
 * there.
 */
#include "combat/hero.h"

#include <algorithm>
#include <cmath>

#include "arena/game.h"
#include "combat/abilities/dart.h"
#include "combat/eagle.h"
#include "combat/halo.h"
#include "frame/clock.h"
#include "interface/ui.h"
#include "profile/dailySacrifice.h"
#include "profile/player.h"
#include "settings.h"

namespace zelkor {
namespace {

constexpr double USUAL_ATTACK_COOLDOWN = 720;

}  // namespace

Ref<Hero> g_hero;
double g_attackCoolDown = USUAL_ATTACK_COOLDOWN;

Hero& createHero(const HeroLoadout& loadout) {
    g_hero = &g_objGroup->add<Hero>(loadout);
    // The factor scales the wait, so a smaller one allows faster blows: 0.5 gives 360 ms.
    g_attackCoolDown = USUAL_ATTACK_COOLDOWN * g_hero->characterClass().attackSpeed;
    return *g_hero;
}

Hero* liveHero() {
    return g_hero && !g_hero->isDead ? g_hero.get() : nullptr;
}

// The cast holds because Creature is handed a HeroParams here. The member params refers to that
// same object, so what is written through it, as in resetStats, is what Creature reads.
Hero::Hero(const HeroLoadout& loadout)
    : Creature(std::make_shared<HeroParams>(heroParams(loadout, g_player->currentClass))),
      params(static_cast<HeroParams&>(Creature::params)),
      halo(view->add<Halo>(params.className)),
      maxShields(params.shieldHealth),
      hasSword(loadout.hasSword) {
    shieldHealth = hasShield ? maxShields : 0;
    loadLook();
    sprite->setSequence("spawn");
    resetStats();
    // Must follow resetStats, which assigns halo.power and would wipe out the addition. The next
    // state change replaces the value.
    halo.power += 1;
    buildAbilities();

    g_ui->showHearts(health, maxHealth);
    showShields();
    if (params.hasEagle) eagleBoostIcon_ = &g_ui->addBoost(g_player->getItem(Power::EAGLE).imageIndex);
}

const CharacterClass& Hero::characterClass() const {
    return zelkor::characterClass(params.className);
}

void Hero::resetStats() {
    const double classFactor = characterClass().movementSpeed;
    const int level = g_player->moveSpeed;
    // With a class factor of 1, level 1 gives speed 66, start speed 17 and acceleration 215; level
    // 3 gives 78, 27 and 245.
    params.speed = 66 * classFactor + 6 * (level - 1);
    params.startSpeed = 12 * classFactor + 5 * level;
    params.acceleration = 200 * classFactor + 15 * level;
    params.attackDmg = g_player->attackDamage;

    const double pushFactor = 1 + g_player->getItemUpgradeValuePercent(Power::PUSH);
    // The upgraded values go to stats and the base values in params stay as they are, so calling
    // this again does not stack the upgrades.
    stats = {.pushForce = params.pushForce * pushFactor,
             .pushDistance = params.pushDistance * pushFactor,
             .freezeTime = g_player->getItemDuration(Power::FREEZE),
             .bubbleDuration = g_player->getItemDuration(Power::BUBBLE),
             .whirlwindDuration = g_player->getItemDuration(Power::WHIRLWIND),
             .infernoScale = params.infernoScale * (1 + 1.1 * g_player->getItemUpgradeValuePercent(Power::INFERNO))};
    halo.power = g_player->getPlayerTotalPower();
}

void Hero::increaseHealth() {
    // Heals him fully as well: 3 of 5 becomes 6 of 6.
    health = ++maxHealth;
}

void Hero::increaseShields() {
    shieldHealth = ++maxShields;
    if (hasShield) {
        showShields();
    } else {
        loadShield(true);
    }
}

void Hero::enterFrame() {
    Creature::enterFrame();
    const bool isRaging = hasBloodLust();
    const double heroPulseFrequency = isRaging ? 0.03 : 0.005;
    // A beat lasts about 1.26 s, or 0.21 s in bloodlust. It is computed before the test for death,
    // so the pulse goes on while he lies dead.
    herosPulse = std::sin(g_time * heroPulseFrequency) * 0.5 + 0.5;
    if (isDead) return;

    attackSpeedMultiplier = params.attackSpeedMultplier * (isRaging ? params.bloodLustAttackSpeedMultiplier : 1);
    if (isRaging) invokeTrait(Power::BLOODLUST);
    halo.showBloodLust(isRaging);
    halo.enterFrame(hasSword, herosPulse);

    for (const auto& [name, ability] : abilities_) ability->enterFrame();
    regenerate();
    if (eagle_ && eagle_->enterFrame()) eagle_->destroy();
    if (g_hoistSword && hasSword) keepSequence("hoistSword");
}

double Hero::topSpeed() const {
    return params.speed * (hasBloodLust() ? params.bloodLustSpeedMultiplier : 1) *
           (state == State::WHIRLWIND ? params.whirlwindSlowddown : 1);
}

bool Hero::changeState(State next) {
    // Stunned in mid-air, he would never meet his eagle and fall for ever.
    if (state == next || (state == State::EAGLE && next == State::STUNNED)) return false;
    constexpr double WEAKEST_HALO = 0.6, STRONGEST_HALO = 1.4;
    // A total power of 0.3 gives 0.9, and from 0.8 upwards the result stays at 1.4.
    halo.power = std::min(STRONGEST_HALO, WEAKEST_HALO + g_player->getPlayerTotalPower());
    // The abilities are told before the change, while state still holds the old value.
    for (const auto& [name, ability] : abilities_) ability->onStateChange();
    return Creature::changeState(next);
}

void Hero::spawnState() {
    if (hasSword) halo.isVisible = true;
    Creature::spawnState();
    // The controls appear only once Creature's step has moved him out of SPAWN.
    if (state == State::SPAWN) return;
    g_ui->showAttackUI(hasSword);
    g_ui->showUI(true);
}

void Hero::onSpawn() {
    g_dailySacrifices->dailyStartup();
}

void Hero::idleState() {
    g_ui->pollMoveStick();
}

void Hero::ownState() {
    if (state == State::EAGLE) {
        eagleState();
    } else if (moveTarget && outOfControlTime <= 0) {
        handleMovement();
    } else {
        setDamping(params.linearDamping);
    }
}

void Hero::setIdleFacing() {
    halo.rest();
    if (isAiming()) {
        setSequenceFacing("throw");
    } else {
        playPose("idle");
    }
}

void Hero::setMovementFacing() {
    if (state != State::WHIRLWIND) Creature::setMovementFacing();
}

void Hero::moveBy(Vec2 direction, double factor) {
    if (canMove()) {
        Creature::moveBy(direction, factor);
    } else if (dart_ && dart_->allowDirectionChangeOnly()) {
        setFacing(direction);
        setSequenceFacing("throw");
    }
}

void Hero::growInPower() {
    constexpr Vec2 FAR_BELOW{0, 1000};
    stop();
    // The point is so far down that he turns to face down wherever he stands in the arena.
    faceTarget(FAR_BELOW);
    halo.powerUp();
    sprite->play("swordUpNoTalk");
    AM->playOnce(characterClass().voices.growInPowerVoice);
}

void Hero::becomeTheZelkor() {
    loadSprite(params.defaultSprite);
    sprite->play("swordUpNoTalk");
    // The sound in engulf waits another 200 ms, so it comes at 400 ms and the voice at 600.
    after(200, [this] { halo.engulf(); });
    after(600, [this] { AM->playOnce(characterClass().voices.IAmZelkorVoice); });
}

}  // namespace zelkor
