// The game-service bridge on iOS: one sign-in at the start, and the platform's own banner for an achievement.
#pragma once

#include <memory>

namespace zelkor {

class GameNetwork;

std::unique_ptr<GameNetwork> createIosGameNetwork();

}  // namespace zelkor
