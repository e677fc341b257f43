// Sir Steadfast, boss of level 10, whose shield never breaks.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

Npc& createBlueSoldier(const SpawnParams& overrides);

}  // namespace zelkor
