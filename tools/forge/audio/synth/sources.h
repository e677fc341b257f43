// Where sounds start: oscillators, noise, ringing bodies and clouds of grains.
#pragma once

#include <functional>

#include "audio/synth/dice.h"
#include "audio/synth/signal.h"

namespace forge {

// The frequency of a note by its MIDI number: 60 is middle C.
double hertz(double note);

// A curve that visits a random value `rate` times a second.
Curve wander(double seconds, double rate, double low, double high);

// `pitch` with a vibrato that sets in over `onset`; `depth` is a fraction of the pitch.
Curve vibrato(double seconds, const Curve& pitch, double rate, double depth, double onset = 0.01);

Signal sine(double seconds, const Curve& pitch);
Signal saw(double seconds, const Curve& pitch, double phase = 0);
Signal pulse(double seconds, const Curve& pitch, double width = 0.5);
// Saws that are slightly out of tune with each other, like a section of players.
Signal ensemble(double seconds, const Curve& pitch, double detune);
// A sine whose phase is bent by a second one at `ratio` times its pitch.
Signal fm(double seconds, const Curve& pitch, double ratio, const Curve& index);
// White noise, seeded by its length.
Signal noise(double seconds);

// A struck body with modes at the given multiples of `pitch`; the higher ones die sooner.
Signal ring(double seconds, double pitch, const std::vector<double>& modes);

// `count` grains at random times and levels. A `bunching` above 1 crowds them at the start.
Signal cloud(double seconds, int count, double bunching, const std::function<Signal(Dice&)>& grain);

// The notes one after another, `gap` apart, each played by `instrument` at its frequency.
Signal sequence(const std::vector<int>& notes, double gap, const std::function<Signal(double)>& instrument);

}  // namespace forge
