// The bridge to the phone's game service: sign-in, three leaderboards and thirteen achievements.
#pragma once

namespace zelkor {

class GameNetwork;
class Player;

enum class Achievement {
    FULLYLOADED,
    IKNOWEVERYTHING,
    THEZELKOR,
    THEULTIMATEONE,
    DODGEBALL,
    SUPERDODGEBALL,
    ENDLESSSURVIVOR,
    ENDLESSMASTER,
    ENDLESSONE,
    FLAPPYZELKOR,
    WHACKAGNOME,
    MASSPUSH,
    MASSFREEZE,
};

// The platform's bridge. Where there is none it is null, and the functions below do nothing.
extern GameNetwork* g_gameNetwork;
extern bool g_loggedIntoGC;

void InitGameNetwork();
void GooglePlayLogin(bool userInitiated = false);
void unlockAchievement(Achievement achievement);
void SetHighScore(const Player& player);
void ShowLeaderboards();
void ShowAchievements();

}  // namespace zelkor
