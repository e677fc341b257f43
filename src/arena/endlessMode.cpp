/*
 * Buys enemies from a pool that fills a little each frame, at a rate that itself rises. A row is
 * drawn at random from the table and then held until the pool exceeds its cost, so at most one
 * enemy is bought a frame and a costly pick makes the cheap ones wait. The same frame step records
 * the survival time and pulses the pillar's eyes.
 */
#include "arena/endlessMode.h"

#include <cmath>
#include <optional>

#include "arena/game.h"
#include "arena/level.h"
#include "arena/objectFactory.h"
#include "arena/pillar.h"
#include "combat/hero.h"
#include "frame/clock.h"
#include "platform/random.h"
#include "profile/player.h"
#include "settings.h"

namespace zelkor {

struct EndlessRow {
    SpawnType type;
    double cost;
    double minTime;  // seconds
    // Empty where the row leaves the matter open; it is handed on to the factory as it is.
    std::optional<bool> hasShield;
    int rarity = 100;  // the percentage of its picks that are accepted
};

namespace {

using enum SpawnType;
constexpr bool SHIELDED = true;

// clang-format off
constexpr EndlessRow ENDLESS_SPAWN_POOL[] = {
    {SLIME,           1.25,   3},
    {SOLDIER,         1.5,    3},
    {FANATIC,         1.3,    3},
    {SOLDIER,         2.5,   15, SHIELDED},
    {ARCHER,          4.5,   30},
    {SKELETON,        2.5,   60},
    {BAT,             3,     90},
    {SOLDIER2,        2.5,  100},
    {SOLDIER2,        3.5,  180, SHIELDED},
    {RED_SLIME,       3,    230},
    {WIZARD,         12,    280},
    {SOLDIER3,        5,    400},
    {SKELETON_ARCHER, 6,    380},
    {SOLDIER3,        7,    500, SHIELDED},
    {BERSERKER,      12,    360},
    {GOLEM,          18,    550},
    {LOOT_GNOME,      6,    160, {}, 18},
    {FLAPPY,          6,    200, {},  8},
};
// clang-format on

// On a crowded pillar the cheapest rows give way to stronger ones, whether or not their time has come.
const EndlessRow* drawRow() {
    constexpr int CROWD = 18;
    constexpr int CHEAP_ROWS = 5;
    const bool isCrowded = g_game->liveEnemies >= CROWD;
    // When crowded, the draw starts at index 5, the skeleton, and so passes over the slime, both
    // soldier rows, the fanatic and the archer.
    const EndlessRow& row = ENDLESS_SPAWN_POOL[random(isCrowded ? CHEAP_ROWS : 0, std::size(ENDLESS_SPAWN_POOL) - 1)];
    const bool isOpen = isCrowded || row.minTime < g_game->time / 1000;
    // A refused draw returns null, and the caller draws again next frame. A rarity of 18 lets 18
    // picks in 100 through.
    return isOpen && random(1, 100) <= row.rarity ? &row : nullptr;
}

void keepTime() {
    // Time spent falling earns nothing towards the record.
    if (g_hero->isFalling) return;
    g_bestTime = g_game->time;
    if (g_bestTime <= g_player->endlessBestTime) return;
    g_player->endlessBestTime = g_bestTime;
    g_player->updateScore = true;
}

}  // namespace

EndlessMode::EndlessMode() {
    if (!g_superEndless) return;
    spawnPool_ = 80;
    poolGrowth_ = 1;
    // Starting at 250 seconds opens each row with a smaller minimum time, such as the red slime at
    // 230, while the wizard at 280 still has to wait.
    g_game->time = 250'000;
}

void EndlessMode::enterFrame() {
    spawn();
    keepTime();
    pulseEyes();
}

void EndlessMode::spawn() {
    constexpr double POOL_GROWTH_ACCELERATION = 0.0017;
    const double seconds = g_msPerFrame / 1000;
    spawnPool_ += seconds * poolGrowth_;
    // After a minute the rate has gone from 0.4 to about 0.5 a second.
    poolGrowth_ += seconds * POOL_GROWTH_ACCELERATION;

    if (!pendingPick_) pendingPick_ = drawRow();
    if (!pendingPick_ || spawnPool_ <= pendingPick_->cost) return;
    spawnPool_ -= pendingPick_->cost;
    objectFactoryCreate(pendingPick_->type, {.spawnDelay = 500, .hasShield = pendingPick_->hasShield});
    pendingPick_ = nullptr;
}

void EndlessMode::pulseEyes() {
    if (!eyes_) {
        eyes_ = &g_currentLevel->pillar->addFaceGlow("Art/pillarEyesGlow.png");
        eyes_->fillColor = {255, 0, 0};
    }
    // The glow swings between 0.15 and 0.45, once in about 1,570 ms.
    eyes_->alpha = 0.3 + 0.15 * std::sin(g_time * 0.004);
}

}  // namespace zelkor
