// The fixture for tests that run the real game: windowless, on a virtual clock, in a throwaway data folder.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "arena/game.h"
#include "arena/level.h"
#include "combat/hero.h"
#include "enemies/npc.h"
#include "interface/ui.h"
#include "platform/storage/storage.h"
#include "playtest/playtest.h"
#include "profile/player.h"
#include "settings.h"

namespace zelkor {

// On the game's clocks, which count milliseconds; `MINUTE` of the game counts seconds.
inline constexpr double SECOND_MS = 1000;
inline constexpr double MINUTE_MS = 60 * SECOND_MS;

class GameTest : public testing::Test {
protected:
    // Launches from this saved record alone, and runs until the scene is up; the title is yet to come. It may be
    // called again. To launch with what the game itself has saved, use `game->relaunch()`.
    void launch(const Record& saved = {}, PlaytestOptions options = {}) {
        game.reset();
        Storage(folder.path()).save(std::string(g_saveFileName), saved);
        options.dataFolder = folder.path();
        game.emplace(options).waitForScene();
    }

    // Starts a run, launching first if need be, and runs until the hero stands on the pillar. No wave comes.
    void startRun(int level = 1) { startRun({.level = level}); }
    void startRun(RunStart where) {
        if (!game) launch();
        game->start(where);
        holdWaves(true);
        ASSERT_TRUE(waitUntil([] { return g_hero->state != State::SPAWN; }));
    }
    // The end of a cake that hides a wave lets them go too.
    static void holdWaves(bool hold) { g_currentLevel->surprise = hold; }

    // Builds an enemy, and runs until it has appeared. `game->spawn` builds anything and runs no frame.
    Npc& spawn(SpawnType type, Vec2 position, SpawnParams params = {}) {
        params.position = position;
        params.spawnDelay = params.spawnDelay.value_or(0);
        const Ref enemy = dynamic_cast<Npc*>(game->spawn(type, params));
        EXPECT_TRUE(waitUntil([enemy] { return enemy->state != State::SPAWN; }));
        return *enemy;
    }

    void wait(double ms) { game->wait(ms); }
    // Answers whether it came true within `limit` ms.
    bool waitUntil(const std::function<bool()>& isDone, double limit = 10'000) {
        return game->waitUntil(isDone, limit);
    }

    // The objects of this class in the object layer, oldest first.
    template <class T>
    static std::vector<T*> all() {
        std::vector<T*> found;
        g_game->forEachObject([&found](GameObject& object) {
            if (auto* match = dynamic_cast<T*>(&object)) found.insert(found.begin(), match);
        });
        return found;
    }
    // Those that are not dead, whether or not they have appeared.
    static std::vector<Npc*> enemies() {
        std::vector<Npc*> found = all<Npc>();
        std::erase_if(found, [](const Npc* enemy) { return enemy->isDead; });
        return found;
    }

    ScratchFolder folder;
    std::optional<Playtest> game;
};

}  // namespace zelkor
