/*
 * Keeps a fight going at a constant load for as long as the caller asks for frames. The
 * constructor arms the hero, starts a level and turns off what could end or disturb the fight,
 * then warms up through the same playFrame that callers use. Each frame refills the enemy slots,
 * steers the hero, and then steps the game.
 */
#include "fight.h"

#include <array>
#include <cmath>
#include <numbers>

#include "arena/level.h"
#include "campaign.h"
#include "combat/hero.h"
#include "frame/moreMath.h"
#include "interface/ui.h"
#include "platform/input/input.h"
#include "platform/time/scheduler.h"
#include "playtest/balance/builds.h"
#include "profile/dailySacrifice.h"

namespace zelkor {
namespace {

using enum SpawnType;

// A slot's index picks its kind and wraps around: with 20 enemies the first seven kinds appear
// twice and the other six once.
constexpr std::array KINDS{SOLDIER,  SLIME,   BAT,    ARCHER,    SOLDIER2, RED_SLIME,      SOLDIER3,
                           SKELETON, FANATIC, WIZARD, BERSERKER, GOLEM,    SKELETON_ARCHER};
// Mostly the sword; an ability fires only when it has recharged.
constexpr std::array KEYS{"space", "space", "1", "space", "space", "2", "space", "space", "3"};
constexpr int FRAMES_PER_KEY = 15;
constexpr double CIRCLE_RADIUS = 80;
constexpr double LAP_MS = 10'000;

}  // namespace

Fight::Fight(int enemies) : enemies_(static_cast<std::size_t>(enemies)) {
    armHero(game_);
    game_.start({.level = firstLevelOf(BLOCKS)});
    g_currentLevel->surprise = true;  // holds the level's own waves back
    g_dailySacrifices->on = false;    // its reward would end the fight
    g_hero->params.canFall = false;
    // playFrame throws when there is no live hero in play, so the hero's arrival is waited out
    // first.
    game_.waitUntil([] { return g_hero->state != State::SPAWN; }, 10'000);
    while (g_game->time < CreatureParams().decayTime) playFrame();
}

void Fight::playFrame() {
    if (!liveHero() || g_ui->busy || g_game->state != GameState::PLAY) throw Error("the fight has come to a halt");
    replaceTheDead();
    moveHero();
    game_.step();
}

void Fight::replaceTheDead() {
    for (std::size_t i = 0; i < enemies_.size(); ++i) {
        // An empty slot, as all are at first, is filled just like one whose enemy has died. A
        // corpse gives up its slot at once, though it may still be fading.
        if (enemies_[i] && !enemies_[i]->isDead) continue;
        enemies_[i] = static_cast<Creature*>(game_.spawn(KINDS[i % KINDS.size()], {.spawnDelay = 0}));
    }
}

void Fight::moveHero() {
    // At a game time of 2,500 ms the angle is a quarter turn and the goal is (0, 80).
    const double angle = 2 * std::numbers::pi * g_game->time / LAP_MS;
    const Vec2 goal = Vec2{std::cos(angle), std::sin(angle)} * CIRCLE_RADIUS;
    g_hero->moveBy(vectorNormalized(goal - g_hero->position()));

    const auto frame = static_cast<std::size_t>(g_scheduler->frameNumber());
    if (frame % FRAMES_PER_KEY != 0) return;
    // Frame 30 gives index 2, the key "1"; after nine keys, or 135 frames, the pattern begins
    // again.
    const char* key = KEYS[frame / FRAMES_PER_KEY % KEYS.size()];
    // Press and release go out together, so no key stays held into the next frame.
    g_input->post(KeyEvent{key, KeyPhase::DOWN});
    g_input->post(KeyEvent{key, KeyPhase::UP});
}

}  // namespace zelkor
