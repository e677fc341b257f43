// What a player is assumed to own as he sets out on each block of ten levels.
#pragma once

#include <optional>

#include "profile/powerItem.h"

namespace zelkor {

struct SacrificeRow;

inline constexpr int BLOCKS = 10;
// In place of a block: every slot filled, and every upgrade and stat bought.
inline constexpr int FULL_BUILD = BLOCKS + 1;
inline constexpr int LEVELS_PER_BLOCK = 10;

// Blocks count from 1.
constexpr int firstLevelOf(int block) {
    return (block - 1) * LEVELS_PER_BLOCK + 1;
}

// Gives a new profile a block's build and boosts, and leaves it no power. An ability to `bring` that the build lacks
// takes the place of the one it bought last, upgrades and all. Answers the price of the build.
int buyBuildFor(int block, std::optional<Power> bring = {});

// What a player who takes on this challenge brings for it, if it needs something that he can own by its start level.
std::optional<Power> powerFor(const SacrificeRow& challenge);

}  // namespace zelkor
