// The last step of every file: rumble removed, loudness set, peaks held under a ceiling.
#pragma once

#include "audio/synth/signal.h"

namespace forge {

// One signal per loudspeaker, all of one length.
using Channels = std::vector<Signal>;

struct Level {
    double loudness;      // LUFS of the loudest stretch.
    double ceiling = -9;  // dBFS. Low, because the game adds many sounds together at full volume.
    double stretch = 0.2;
};

// The loudness in LUFS of the loudest `stretch` seconds.
double loudness(const Channels& channels, double stretch);

Signal masterOneShot(const Signal& sound, const Level& level);

// Keeps the length, and treats the end as leading into the start.
Channels masterLoop(Channels loop, const Level& level);

// The loop with `margin` seconds of its own repeats before and after it.
Signal surrounded(const Signal& loop, double margin);

}  // namespace forge
