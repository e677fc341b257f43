// The bridge to the phone's game service: sign-in, three leaderboards and thirteen achievements.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/owner.h"
#include "services/achievements.h"

namespace zelkor {

class Player;
enum class ScoreUnit;
struct ServiceScore;

// What the bridges of the two platforms share. Making one signs the game out.
class GameNetwork : protected Owner {
public:
    ~GameNetwork() override;

    // As the application starts.
    virtual void init() = 0;
    // Answers whether it acted.
    virtual bool login(bool /*userInitiated*/) { return false; }
    // Only while signed in. Answers whether the service was asked.
    virtual bool unlock(Achievement achievement) = 0;
    virtual void showLeaderboards() = 0;
    virtual void showAchievements() = 0;

    void submitScores(const Player& player);

protected:
    // Tells the service of the boards and achievements, whose ids all begin with `idPrefix`.
    GameNetwork(std::string name, const std::string& idPrefix, ScoreUnit timeUnit);

    // Raises the profile's bests to those on the boards.
    void loadOwnScores();
    virtual bool isOwn(const ServiceScore& /*score*/) const { return true; }

    static void flashCannotConnect();
    // A listener for an answer that changes nothing.
    static std::function<void(bool)> logAnswer(std::string request);

private:
    void submit(const std::string& boardId, std::int64_t value);
    void loadOwnScore(const std::string& boardId, std::function<void(double)> take);

    double msPerTimeUnit_;  // on the board of endless times
};

// The platform's bridge. Where there is none it is null, and the functions below do nothing.
extern GameNetwork* g_gameNetwork;
extern std::string g_gameNetworkName;
extern bool g_loggedIntoGC;  // signed in; it stays true where there is no bridge

// The service's ids.
extern std::string g_leaderBoardName;
extern std::string g_leaderBoardEndless;
extern std::string g_leaderBoardEndlessTime;
extern std::map<Achievement, std::string> g_achievements;

// Makes `g_gameNetwork`, or answers null on a device that has no game service.
std::unique_ptr<GameNetwork> loadGameNetwork();

void InitGameNetwork();
// Acts on Android alone, and answers whether it did.
bool GooglePlayLogin(bool userInitiated = false);
// Answers whether the service was asked. While signed out nothing is kept for later.
bool unlockAchievement(Achievement achievement);
// Submits the bests of the present mode, if the profile has marked them.
void SetHighScore(const Player& player);
void ShowLeaderboards();
void ShowAchievements();

}  // namespace zelkor
