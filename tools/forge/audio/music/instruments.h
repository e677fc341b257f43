// The band: chip voices, a small orchestra and a drum kit, each with its place in the mix.
#pragma once

#include <string_view>

#include "audio/synth/signal.h"

namespace forge {

struct Instrument {
    std::string_view name;
    // One note held for `seconds`; its release rings on past that.
    Signal (*play)(double pitch, double seconds);
    int lowest;       // The note from which chords are built upwards.
    double decibels;  // Loudness of one note in the mix.
    double pan;       // -1 is left, 1 is right.
    double hall;      // How much goes to the reverb.
    double echo = 0;  // How much is repeated from the other side.
};

// Both throw for a name or a letter that the band does not have.
const Instrument& findInstrument(std::string_view name);
const Instrument& findDrum(char letter);

}  // namespace forge
