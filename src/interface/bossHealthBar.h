// A boss's name over a row of hearts, which slides up from the bottom edge of the screen.
#pragma once

#include <string_view>

#include "platform/display/node.h"

namespace zelkor {

class StatsMeter;

class BossHealthBar final : public Group {
public:
    BossHealthBar(std::string_view bossName, int health);

    void show(int health);

private:
    StatsMeter& hearts_;
};

}  // namespace zelkor
