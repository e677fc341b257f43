// The Grand Zealot, boss of level 30, whose flock dies with him.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

Npc& createBossFanatic(const SpawnParams& overrides);

}  // namespace zelkor
