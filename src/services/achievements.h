// The thirteen achievements, with the words in which the game service presents them.
#pragma once

#include <span>
#include <string_view>

namespace zelkor {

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

struct AchievementInfo {
    Achievement achievement;
    std::string_view key;
    std::string_view title;
    std::string_view description;
};

std::span<const AchievementInfo> allAchievements();
std::string_view keyOf(Achievement achievement);

}  // namespace zelkor
