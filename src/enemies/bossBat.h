// Fangz, boss of level 50, whose swarm dies with it.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

Npc& createBossBat(const SpawnParams& overrides);

}  // namespace zelkor
