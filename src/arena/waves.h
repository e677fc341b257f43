// The wave tables: what each level spawns.
#pragma once

#include <optional>
#include <vector>

#include "arena/objectFactory.h"

namespace zelkor {

struct SpawnEntry {
    SpawnType type;
    SpawnParams params;
};

struct WaveGroup {
    std::vector<SpawnEntry> spawns;
    // The ms over which the group is spread; without it they come 500 ms apart.
    std::optional<double> spawnDelay;
};

// Level 1 comes first.
using WaveTable = std::vector<WaveEntry>;

extern const WaveTable g_waves;
// A short tour of the enemies, which takes the campaign's place in the demo setting.
extern const WaveTable g_quickDemoWave;

}  // namespace zelkor
