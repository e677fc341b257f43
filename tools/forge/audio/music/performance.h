// Plays a score and mixes it into a stereo loop.
#pragma once

#include "audio/music/score.h"
#include "audio/synth/mastering.h"

namespace forge {

// Whatever still rings at the end of the last bar is heard over the first.
Channels perform(const Score& score);

}  // namespace forge
