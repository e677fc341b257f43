#include "playtest/balance/builds.h"

#include <algorithm>
#include <array>
#include <vector>

#include "combat/creatureParams.h"
#include "profile/player.h"
#include "profile/sacrificeTable.h"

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

// The freeze challenges are drawn only for a player who owns the freeze, and a skeleton counts only when a critical
// hit shatters it, which the thrown sword deals.
std::optional<Power> powerFor(const SacrificeRow& challenge) {
    std::optional<Power> power;
    if (challenge.type == SacrificeType::FREEZE) power = FREEZE;
    if (challenge.type == SacrificeType::KILL && challenge.enemy == CreatureName::SKELETON) power = DART;
    if (power && g_player->getItem(*power).level > challenge.level()) return std::nullopt;
    return power;
}

int buyBuildFor(int block, std::optional<Power> bring) {
    std::vector<Power> build;
    const std::size_t blocks = std::min(static_cast<std::size_t>(block), PURCHASES.size());
    for (std::size_t i = 0; i < blocks; ++i) build.insert(build.end(), PURCHASES[i].begin(), PURCHASES[i].end());
    if (bring && std::ranges::find(build, *bring) == build.end()) {
        const auto isAbility = [](Power power) { return g_player->getItem(power).type == PowerType::ABILITY; };
        const auto last = std::find_if(build.rbegin(), build.rend(), isAbility);
        if (last != build.rend()) std::ranges::replace(build, Power{*last}, *bring);
    }

    g_player->xp = MAX_COUNT;
    for (const Power power : build) g_player->buyItem(g_player->getItem(power));
    const int price = MAX_COUNT - g_player->xp;
    if (block > 1) g_player->buyItem(g_player->getItem(SHIELD));
    if (block >= FIRST_BLOCK_WITH_EAGLE) g_player->buyItem(g_player->getItem(EAGLE));
    g_player->xp = 0;
    return price;
}

}  // namespace zelkor
