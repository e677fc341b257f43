// A formant voice for everything without words: grunts, screams, growls, laughs and the choir.
#pragma once

#include <string_view>

#include "audio/synth/signal.h"

namespace forge {

// Who makes the sound.
struct Throat {
    double pitch;
    double formants = 1;  // 1 for a man; higher for a smaller head.
    double rasp = 0;      // 0 sings, 1 growls.
    double breath = 0.1;
};

// The sound that is made.
struct Cry {
    double seconds;
    // Passed through evenly: a (father), A (cat), e (bed), i (see), o (law), u (boot), U (cup), r (her).
    std::string_view vowels;
    Curve melody = 1;  // Multiples of the throat's pitch.
    Curve level = {0.7, 1, 0.9, 0.5, 0};
    double aspiration = 0;  // Seconds of an "h" before the voice sets in.
    double quaver = 0;      // Depth of the vibrato.
};

Signal utter(const Throat& throat, const Cry& cry);

}  // namespace forge
