#include "playtest/balance/builds.h"

#include <array>
#include <vector>

#include "profile/player.h"

namespace zelkor {
namespace {

using enum Power;

constexpr int FIRST_BLOCK_WITH_EAGLE = 7;

// What is bought between one block and the next. To buy an ability again is to upgrade it.
const std::array<std::vector<Power>, FULL_BUILD> PURCHASES{{
    /*  1 */ {},
    /* 11 */ {PUSH},
    /* 21 */ {MIGHT, HEARTS, SHIELDS},
    /* 31 */ {HEARTS, REFLEKTOR},
    /* 41 */ {FREEZE},
    /* 51 */ {WHIRLWIND},
    /* 61 */ {ATTACK, SHIELDS},
    /* 71 */ {HEARTS, FREEZE, PUSH},
    /* 81 */ {REGEN, FREEZE, WHIRLWIND},
    /* 91 */ {HEARTS},
    /* and the rest */
    {ATTACK, HEARTS, HEARTS, SHIELDS, SHIELDS, MOVEMENT, MOVEMENT, PUSH, PUSH, FREEZE, WHIRLWIND, WHIRLWIND},
}};

}  // namespace

int buyBuildFor(int block) {
    g_player->xp = MAX_COUNT;
    for (std::size_t index = 0; index < static_cast<std::size_t>(block); ++index) {
        for (const Power power : PURCHASES.at(index)) g_player->buyItem(g_player->getItem(power));
    }
    const int price = MAX_COUNT - g_player->xp;
    if (block > 1) g_player->buyItem(g_player->getItem(SHIELD));
    if (block >= FIRST_BLOCK_WITH_EAGLE) g_player->buyItem(g_player->getItem(EAGLE));
    g_player->xp = 0;
    return price;
}

}  // namespace zelkor
