// What the bear and the berserker do to other enemies that are in their way.
#pragma once

#include "combat/creature.h"

namespace zelkor {

// Sweeps `victim` to the side of the charger's path, stunned.
void sweepAside(const Creature& charger, Creature& victim, double force, const Sound& thud);

}  // namespace zelkor
