// What a player is assumed to own as he sets out on each block of ten levels.
#pragma once

namespace zelkor {

inline constexpr int BLOCKS = 10;
// In place of a block: every slot filled, and every upgrade and stat bought.
inline constexpr int FULL_BUILD = BLOCKS + 1;
inline constexpr int LEVELS_PER_BLOCK = 10;

// Blocks count from 1.
constexpr int firstLevelOf(int block) {
    return (block - 1) * LEVELS_PER_BLOCK + 1;
}

// Gives a new profile a block's build and boosts, and leaves it no power. Answers the price of the build.
int buyBuildFor(int block);

}  // namespace zelkor
