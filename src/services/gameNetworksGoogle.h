// The game-service bridge on Android: a sign-in that can be retried, and a flash of its own for each new achievement.
#pragma once

#include <memory>
#include <string>

namespace zelkor {

class GameNetwork;

enum class GameNetworkState {
    NONE,   // no sign-in can start any more
    LOGIN,  // one may start, also while another is unanswered
    LOGGED_IN,
};

extern GameNetworkState g_gameNetworkState;
extern std::string GooglePlayerName;

std::unique_ptr<GameNetwork> createAndroidGameNetwork();

}  // namespace zelkor
