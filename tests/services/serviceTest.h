// The fixture for tests of the game service, which can be told how to behave before the game's first frame.
#pragma once

#include "platform/native/gameService.h"
#include "services/gameNetworks.h"
#include "support/gameTest.h"

namespace zelkor {

class ServiceTest : public GameTest {
protected:
    void open(const std::string& device) {
        game.reset();
        game.emplace(PlaytestOptions{.device = device, .dataFolder = folder.path()});
    }
    void settle() {
        game->waitForScene();
        waitForAnswers();
    }
    // Enough for a sign-in and the requests that follow from it.
    void waitForAnswers() { wait(4 * g_gameService->latency); }
    void play(const std::string& device, RunStart start = {1}) {
        open(device);
        settle();
        g_spawnDelay = 0;
        startRun(start);
    }

    // What the service has on disk.
    static Record box() { return g_storage->load(g_gameNetworkName); }
    static std::vector<Achievement> unlocked() {
        const Record saved = box();
        std::vector<Achievement> found;
        for (const auto& [achievement, id] : g_achievements) {
            if (saved.contains(id)) found.push_back(achievement);
        }
        return found;
    }
};

inline const auto BOTH_BRIDGES = testing::Values("iphone", "android");

}  // namespace zelkor
