// The level select: the start of every block of ten levels that the player has reached, and the next one for a price.
#pragma once

#include <functional>

#include "arena/game.h"

namespace zelkor {

class Button;

// It removes itself when the player goes back.
class LevelSelect final : public Group {
public:
    LevelSelect(std::function<void(RunStart)> start, Callback onBack);

private:
    void addLevel(int level, Vec2 center);
    void choose(int level) const;

    std::function<void(RunStart)> start_;
};

// A button that bears a level's number, at full size.
Button& addLevelButton(Group& parent, int level, Callback onRelease);

}  // namespace zelkor
