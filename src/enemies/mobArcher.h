// The archer, who keeps his distance and shoots.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

struct BowPace {
    double move;
    double sidewaysExtra;
    double release;
    std::vector<int> releaseUp;
};

// Longshot's sheet is laid out as the archer's is.
SpriteDescriptor archerSprite(std::string path, const BowPace& pace);

NpcParams archerParams();

Npc& createArcher(const SpawnParams& overrides);

}  // namespace zelkor
