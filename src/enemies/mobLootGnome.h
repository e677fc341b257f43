// The gnome, who steals what lies on the pillar and escapes with it through a gate.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

Npc& createLootGnome(const SpawnParams& overrides);

}  // namespace zelkor
