/*
 * Passes sign-in, achievements and leaderboards on to the platform's game service. Sign-in and
 * both screens share one listener, which writes the answer to `g_loggedIntoGC` and loads the
 * player's own scores. The two screens read that flag first, and show a flash instead while it is
 * false.
 */
#include "services/gameNetworksIos.h"

#include "platform/native/gameService.h"
#include "services/gameNetworks.h"

namespace zelkor {
namespace {

class IosGameNetwork final : public GameNetwork {
public:
    IosGameNetwork() : GameNetwork("gamecenter", "zelkor", ScoreUnit::SECONDS) {}

    void init() override { g_gameService->signIn(*this, false, signInListener()); }

    bool unlock(Achievement achievement) override {
        const std::string& id = g_achievements.at(achievement);
        g_gameService->unlockAchievement(*this, id, true, logAnswer("unlock of " + id));
        return true;
    }

    void showLeaderboards() override {
        if (!g_loggedIntoGC) return flashCannotConnect();
        g_gameService->showLeaderboards(*this, g_leaderBoardName, TimeScope::WEEK, signInListener());
    }

    void showAchievements() override {
        if (!g_loggedIntoGC) return flashCannotConnect();
        g_gameService->showAchievements(*this, signInListener());
    }

private:
    // The latest answer wins: anything but SIGNED_IN, even when it comes from a screen, clears the
    // flag.
    GameService::Listener<SignInAnswer> signInListener() {
        return [this](SignInAnswer answer) {
            g_loggedIntoGC = answer == SignInAnswer::SIGNED_IN;
            if (g_loggedIntoGC) loadOwnScores();
        };
    }
};

}  // namespace

std::unique_ptr<GameNetwork> createIosGameNetwork() {
    return std::make_unique<IosGameNetwork>();
}

}  // namespace zelkor
