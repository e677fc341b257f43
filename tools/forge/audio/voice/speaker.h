// Spoken words: espeak-ng's, pitched and treated into a character.
#pragma once

#include <string>

#include "audio/synth/signal.h"

namespace forge {

struct Speaker {
    std::string voice;  // An espeak-ng language and variant.
    int pitch;          // 0 to 99.
    int wordsPerMinute;
    double tapeSpeed = 1;  // Below 1 the speaker grows larger.
    double grit = 1.5;
    double growl = 0;  // Depth of a rattle in the throat.
};

// `words` may hold espeak-ng phonemes in double square brackets. `emphasis` raises the pitch and slows the pace.
Signal say(const Speaker& speaker, const std::string& words, int emphasis = 0);

}  // namespace forge
