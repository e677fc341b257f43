/*
 * Runs the Android sign-in as a small state machine. The state starts at LOGIN; success moves it
 * to LOGGED_IN and then asks for the local player, that player's scores and the achievements.
 * Those answers arrive by callback, so unlocking is refused until the achievement list is there,
 * and scores are merged only once the player's id is known. Leaderboards and achievements open
 * only when signed in; otherwise the request turns into a sign-in.
 */
#include "services/gameNetworksGoogle.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "arena/game.h"
#include "frame/flashText.h"
#include "frame/sounds.h"
#include "platform/native/gameService.h"
#include "services/gameNetworks.h"
#include "settings.h"

namespace zelkor {

GameNetworkState g_gameNetworkState;
std::string GooglePlayerName;

namespace {

constexpr double UNLOCK_FLASH_RISE = 100;

void GPGSDiagnostics() {
    print(fmt::format("game service: signed in: {}", g_gameService->isSignedIn()));
}

class AndroidGameNetwork final : public GameNetwork {
public:
    // The base constructor runs first, so the ids and the signed-out flag are set before the state
    // allows a login.
    AndroidGameNetwork() : GameNetwork("google", "zelkor.android", ScoreUnit::MILLISECONDS) {
        g_gameNetworkState = GameNetworkState::LOGIN;
    }

    ~AndroidGameNetwork() override {
        g_gameNetworkState = GameNetworkState::NONE;
        GooglePlayerName.clear();
    }

    void init() override { login(false); }

    bool login(bool userInitiated) override {
        GPGSDiagnostics();
        // Only LOGIN lets a sign-in start, so a call after success, or after an answer that led to
        // NONE, does nothing.
        if (g_gameNetworkState != GameNetworkState::LOGIN) return false;
        if (g_gameService->isSignedIn()) {
            onSignedIn();
        } else {
            g_gameService->signIn(*this, userInitiated, [this](SignInAnswer answer) { onLoginAnswer(answer); });
        }
        return true;
    }

    bool unlock(Achievement achievement) override {
        if (!achievementCache_) return false;
        const std::string& id = g_achievements.at(achievement);
        const auto cached = std::ranges::find(*achievementCache_, id, &ServiceAchievement::id);
        // Marked before the service answers, so a repeat in the meantime sends nothing. An id
        // absent from the list is still sent.
        if (cached != achievementCache_->end() && std::exchange(cached->isUnlocked, true)) return false;
        g_gameService->unlockAchievement(*this, id, false, [this, achievement](bool isAccepted) {
            if (isAccepted) announce(achievement);
        });
        return true;
    }

    void showLeaderboards() override {
        if (!readyForView()) return;
        g_gameService->showLeaderboards(*this, g_leaderBoardName, TimeScope::WEEK, [this](SignInAnswer answer) {
            if (answer != SignInAnswer::FAILED && g_game && g_game->state != GameState::INIT) login(false);
        });
    }

    void showAchievements() override {
        if (readyForView()) g_gameService->showAchievements(*this);
    }

private:
    bool isOwn(const ServiceScore& score) const override { return score.playerId == localPlayerId_; }

    void onLoginAnswer(SignInAnswer answer) {
        if (answer == SignInAnswer::SIGNED_IN) return onSignedIn();
        // A failure stays in LOGIN, where another attempt can start; any other answer that gets
        // here moves to NONE, in which login refuses.
        g_gameNetworkState = answer == SignInAnswer::FAILED ? GameNetworkState::LOGIN : GameNetworkState::NONE;
    }

    void onSignedIn() {
        g_loggedIntoGC = true;
        g_gameNetworkState = GameNetworkState::LOGGED_IN;
        g_gameService->loadLocalPlayer(*this, [this](const auto& player) {
            if (!player) return;
            // Must be set before the scores are asked for, since isOwn compares the player of a
            // score with it.
            localPlayerId_ = player->id;
            GooglePlayerName = player->name;
            loadOwnScores();
        });
        g_gameService->loadAchievements(*this, [this](const auto& achievements) {
            if (achievements) achievementCache_ = achievements;
        });
    }

    // While signed out, a view's button starts a sign-in instead.
    bool readyForView() {
        if (g_loggedIntoGC) {
            GPGSDiagnostics();
            return true;
        }
        // True means only that a sign-in was begun or taken up. The view does not open by itself
        // afterwards, so it has to be asked for again.
        if (!login(true)) flashCannotConnect();
        return false;
    }

    void announce(Achievement achievement) {
        g_flashText->show(fmt::format("Achievement Unlocked: {}", keyOf(achievement)), FlashColor::GREEN,
                          {.y = g_flashText->defaultPosition().y - UNLOCK_FLASH_RISE});
        AM->play(g_sounds->pop);
        const std::string& id = g_achievements.at(achievement);
        g_gameService->revealAchievement(*this, id, logAnswer("reveal of " + id));
    }

    std::string localPlayerId_;
    std::optional<std::vector<ServiceAchievement>> achievementCache_;  // none until the service has answered
};

}  // namespace

std::unique_ptr<GameNetwork> createAndroidGameNetwork() {
    return std::make_unique<AndroidGameNetwork>();
}

}  // namespace zelkor
