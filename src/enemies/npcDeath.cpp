// An enemy's end: the count of the living, the close of a boss fight, last words and loot.

#include <algorithm>

#include "arena/game.h"
#include "arena/treasureChest.h"
#include "combat/hero.h"
#include "enemies/npc.h"
#include "frame/clock.h"
#include "frame/label.h"
#include "interface/ui.h"
#include "platform/random.h"
#include "profile/dailySacrifice.h"

namespace zelkor {
namespace {

const std::vector<std::string> FALLING_CRIES[] = {
    {"Avenge Me!"}, {"I regret", "nothing"}, {"Nooooo!"}, {"Witness Me!"}};

double lootImpulse(int spread = 24) {
    return 0.1 + 0.01 * random(1, spread);
}

}  // namespace

// countDead() has to come before settleBossFight(), which asks how many enemies are still alive.
void Npc::die() {
    if (isDead) return;
    enterDeadState();
    countDead();
    if (isFalling) {
        // While it is still at the edge, where the hero can reach the loot.
        after(10, [this] { dropLootOnce(); });
    } else {
        showDeathEffect();
    }
    settleBossFight();
}

// A boss that dies while others live only loses its health bar. The fight ends when a boss or one
// of its spawn dies and no enemy is left. overridden() gives a spawn the boss's name, so the
// message can name the boss either way.
void Npc::settleBossFight() {
    const bool endsFight = (isBoss() || isBossSpawn()) && g_game->liveEnemies <= 0;
    if (endsFight) g_currentLevel->defeatBoss({"You have defeated", std::string(params.bossName)});
    if (endsFight || isBoss()) g_ui->removeBossHealth();
}

void Npc::instaKill() {
    if (isDead) return;
    // Bosses and their spawn survive this, but have no regular thought until 500 plus thinkPeriod
    // has passed, by default 710.
    if (isBoss() || isBossSpawn()) {
        lastThink_ = g_game->time + 500;
        return;
    }
    hitBy = HitKind::INSTA_KILL;
    if (hasBody()) {
        die();
    } else {
        vanish();
    }
}

void Npc::countDead() {
    // Both die() and vanish() come here, and the flag makes sure that one enemy is counted once.
    if (!std::exchange(countedDead_, true)) g_game->enemyDies();
}

void Npc::vanish() {
    countDead();
    destroy();
}

// A fall pays half as much again: 150 for a score of 100. The loot of a falling enemy may already
// lie there because of die(), which dropLootOnce() allows for.
void Npc::payForDeath() {
    g_game->awardScore({x, y - 2}, isFalling ? params.score * 3 / 2 : params.score);
    dropLootOnce();
    g_dailySacrifices->processKill(*this);
}

// The sheets of most figures have two ways to die.
void Npc::showDeath() {
    const auto& sequences = params.defaultSprite.sequenceData;
    if (std::ranges::find(sequences, "die2", &Sequence::name) == sequences.end()) {
        Creature::showDeath();
        return;
    }
    sprite->play(random(1, 5) > 2 ? "die2" : "die1");
    AM->play(params.deathSound);
}

void Npc::showFalling() {
    constexpr double TIME_BETWEEN_CRIES = 5000;
    Creature::showFalling();
    // The time of the last cry is shared, so when several enemies fall together, at most one of
    // them cries out.
    if (!params.talker || random(0, 100) > 30 || g_time - g_lastFallingCryTime <= TIME_BETWEEN_CRIES) return;
    g_lastFallingCryTime = g_time;
    addCaption({.text = randomChoice(FALLING_CRIES), .showTime = 70, .bmFont = true}).show(true, 2000);
}

void Npc::dropLootOnce() {
    if (std::exchange(hasLoot_, false)) dropLoot();
}

void Npc::dropLoot() {
    AM->play(g_sounds->scatter);
    // The tougher the kind, the likelier the drop: a health of 1 needs a roll of 3 or less, and
    // from 8 up every roll passes. The one chance in twenty comes on top.
    if (params.dropHealth && (oneChanceIn(20) || random(1, 10) <= params.health + 2)) {
        createHealth(position()).scatter(lootImpulse());
    }
    if (hasShield) createShield(position()).scatter(lootImpulse());
    dropTreasureKey();

    const int bonus = g_hero ? g_hero->characterClass().bonusPower : 0;
    for (const int value : splitPowerIntoOrbs(xp_ + bonus)) createXP(position(), value).scatter(lootImpulse(60));
}

void Npc::dropTreasureKey() {
    if (!treasureKey) return;
    treasureKey->remove();
    createTreasureKey(position()).scatter(lootImpulse());
}

}  // namespace zelkor
