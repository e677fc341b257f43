// Longshot, boss of level 40, who shoots in volleys and parries with his bow.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

Npc& createBossArcher(const SpawnParams& overrides);

}  // namespace zelkor
