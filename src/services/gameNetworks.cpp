/*
 * Connects the game to the phone's service through one bridge object, reached by a global pointer
 * that is null where the platform has none. Making the bridge builds the ids and registers the
 * boards and achievements; signing in is left to the platform's class, and the signed-in flag is
 * tested here before scores or unlocks go out. Scores travel both ways: the profile's bests are
 * submitted, and those on the boards are merged back by maximum, so a lower board score changes
 * nothing.
 */
#include "services/gameNetworks.h"

#include <fmt/core.h>

#include <algorithm>

#include "arena/game.h"
#include "core.h"
#include "frame/flashText.h"
#include "platform/native/gameService.h"
#include "profile/player.h"
#include "services/gameNetworksGoogle.h"
#include "services/gameNetworksIos.h"
#include "settings.h"

namespace zelkor {

GameNetwork* g_gameNetwork;
std::string g_gameNetworkName;
bool g_loggedIntoGC;
std::string g_leaderBoardName;
std::string g_leaderBoardEndless;
std::string g_leaderBoardEndlessTime;
std::map<Achievement, std::string> g_achievements;

namespace {

// Capped while still a double, because converting one beyond the range of int is undefined.
void raiseScore(int& best, double score) {
    best = std::max(best, static_cast<int>(std::min<double>(score, MAX_COUNT)));
}

}  // namespace

// Needs the game service to exist already. With the prefix "zelkor.android" the main board becomes
// "zelkor.android.main" and an achievement, for example, "zelkor.android.achievement.masspush".
GameNetwork::GameNetwork(std::string name, const std::string& idPrefix, ScoreUnit timeUnit)
    : msPerTimeUnit_(timeUnit == ScoreUnit::SECONDS ? 1000 : 1) {
    g_gameNetwork = this;
    g_gameNetworkName = std::move(name);
    g_loggedIntoGC = false;
    g_leaderBoardName = idPrefix + ".main";
    g_leaderBoardEndless = idPrefix + ".endless";
    g_leaderBoardEndlessTime = idPrefix + ".endlesstime";

    std::vector<ServiceAchievement> achievements;
    for (const AchievementInfo& info : allAchievements()) {
        const std::string& id = g_achievements[info.achievement] = fmt::format("{}.achievement.{}", idPrefix, info.key);
        achievements.push_back({id, std::string(info.title), std::string(info.description)});
    }
    g_gameService->init(g_gameNetworkName,
                        {{g_leaderBoardName, "High score"},
                         {g_leaderBoardEndless, "Endless score"},
                         {g_leaderBoardEndlessTime, "Endless time", timeUnit}},
                        std::move(achievements));
}

GameNetwork::~GameNetwork() {
    g_gameNetwork = nullptr;
    g_gameNetworkName = g_leaderBoardName = g_leaderBoardEndless = g_leaderBoardEndlessTime = "";
    g_achievements.clear();
}

void GameNetwork::submitScores(const Player& player) {
    if (g_game->mode != GameMode::ENDLESS) return submit(g_leaderBoardName, player.highScore);
    submit(g_leaderBoardEndless, player.endlessHighScore);
    // The time is kept in milliseconds and the cast drops any fraction: 61500 goes out as 61 on a
    // board in seconds, and as 61500 on one in milliseconds.
    submit(g_leaderBoardEndlessTime, static_cast<std::int64_t>(player.endlessBestTime / msPerTimeUnit_));
}

void GameNetwork::submit(const std::string& boardId, std::int64_t value) {
    g_gameService->submitScore(*this, boardId, value, logAnswer("score for " + boardId));
}

void GameNetwork::loadOwnScores() {
    loadOwnScore(g_leaderBoardName, [](double score) { raiseScore(g_player->highScore, score); });
    loadOwnScore(g_leaderBoardEndless, [](double score) { raiseScore(g_player->endlessHighScore, score); });
    // Turned back to milliseconds before comparing: a board's 61 seconds gives 61000, which leaves
    // a local best of 61500 standing.
    loadOwnScore(g_leaderBoardEndlessTime, [this](double time) {
        g_player->endlessBestTime = std::max(g_player->endlessBestTime, time * msPerTimeUnit_);
    });
}

void GameNetwork::loadOwnScore(const std::string& boardId, std::function<void(double)> take) {
    g_gameService->loadOwnScore(*this, boardId, [this, take = std::move(take)](const auto& score) {
        // A missing score, or one that the platform's class says is not the player's own, is
        // ignored.
        if (score && isOwn(*score)) take(static_cast<double>(score->value));
    });
}

void GameNetwork::flashCannotConnect() {
    g_flashText->show("cannot connect to game network", FlashColor::RED);
}

std::function<void(bool)> GameNetwork::logAnswer(std::string request) {
    return [request = std::move(request)](bool isAccepted) {
        print(fmt::format("game service: {} {}", request, isAccepted ? "accepted" : "refused"));
    };
}

std::unique_ptr<GameNetwork> loadGameNetwork() {
    if (isIOS()) return createIosGameNetwork();
    if (isAndroid()) return createAndroidGameNetwork();
    return nullptr;
}

void InitGameNetwork() {
    if (g_gameNetwork && !g_loggedIntoGC && !g_isSimulator && !g_trailer) g_gameNetwork->init();
}

bool GooglePlayLogin(bool userInitiated) {
    return g_gameNetwork && g_gameNetwork->login(userInitiated);
}

bool unlockAchievement(Achievement achievement) {
    return g_gameNetwork && g_loggedIntoGC && g_gameNetwork->unlock(achievement);
}

// Reads the profile's mark without clearing it, so a later call submits again while it stands.
void SetHighScore(const Player& player) {
    if (g_gameNetwork && g_loggedIntoGC && player.updateScore) g_gameNetwork->submitScores(player);
}

void ShowLeaderboards() {
    if (g_gameNetwork) g_gameNetwork->showLeaderboards();
}

void ShowAchievements() {
    if (g_gameNetwork) g_gameNetwork->showAchievements();
}

}  // namespace zelkor
