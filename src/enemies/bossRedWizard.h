// El Scorcho, boss of level 70, who throws three fireballs at once.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

Npc& createRedWizard(const SpawnParams& overrides);

}  // namespace zelkor
