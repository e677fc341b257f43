/*
 * Synthesises the notes of the band and lists its players in two constant tables. The functions
 * take a pitch in hertz and a length in seconds, and most add a tail so that the release rings on
 * into the next note. Gains inside them only balance the layers of one sound, since the
 * performance rescales each rendered note to the decibels in the table. Lookups hand out
 * references into the tables, which last as long as the program, so notes can keep pointers to
 * them.
 */
#include "audio/music/instruments.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

#include "audio/patches/materials.h"
#include "audio/voice/throat.h"

namespace forge {
namespace {

// Rises over `attack`, settles from an accent to `sustain`, and fades over the last `release` seconds.
Signal held(const Signal& tone, double attack, double sustain, double release) {
    constexpr double SETTLING = 0.15;
    return tone
        .map([=](double sample, double time, double) {
            // Starts at full level and closes about two thirds of the gap in each 0.15 seconds:
            // with a sustain of 0.7, the level is then 0.81.
            return sample * std::lerp(sustain, 1, std::exp(-time / SETTLING));
        })
        .fade(attack, release);
}

Curve sung(double seconds, double pitch, double depth) {
    return vibrato(seconds, pitch, 5.6, depth, 0.5);
}

Signal lead(double pitch, double seconds) {
    // The tail is shorter than the release, so the fade starts within the note: one of 0.2 seconds
    // lasts 0.23 and fades from 0.18.
    const double length = seconds + 0.03;
    const Curve line = sung(length, pitch, 0.011);
    // The second pulse is 0.3 percent sharp and beats slowly against the first, about 1.3 times a
    // second at 440 Hz.
    return held(pulse(length, line, 0.25).add(pulse(length, line * 1.003), 0.35).lowPass(5200), 0.004, 0.7, 0.05);
}

Signal brass(double pitch, double seconds) {
    const double length = seconds + 0.06;
    const Signal lips = ensemble(length, sung(length, pitch, 0.005), 0.004);
    // The bright part speaks a moment after the dark part, as in a blown note.
    return held(lips.lowPass(pitch * 2).gain(0.5).add(held(lips.lowPass(1900 + pitch * 3, 1.1), 0.045, 0.55, 0.12)),
                0.01, 0.85, 0.08);
}

Signal horn(double pitch, double seconds) {
    const double length = seconds + 0.1;
    return held(ensemble(length, sung(length, pitch, 0.004), 0.002).lowPass(500 + pitch * 1.6), 0.04, 0.9, 0.14);
}

Signal flute(double pitch, double seconds) {
    const double length = seconds + 0.06;
    // Breath, centred an octave above the note.
    const Signal air = noise(length).bandPass(pitch * 2, 5);
    return held(fm(length, sung(length, pitch, 0.008), 1, {0.9, 0.6}).add(air, 0.18).highPass(pitch / 2), 0.03, 0.85,
                0.09);
}

Signal strings(double pitch, double seconds) {
    const double length = seconds + 0.25;
    return held(ensemble(length, sung(length, pitch, 0.003), 0.007).lowPass(3200), 0.11, 1, 0.3);
}

Signal spiccato(double pitch, double seconds) {
    return ensemble(seconds + 0.14, pitch, 0.006).lowPass({4600, 1500}).struck(0.006);
}

Signal choir(double pitch, double seconds) {
    const Cry note{.seconds = seconds + 0.3, .vowels = "oaa", .level = 1, .quaver = 0.007};
    Signal singers;
    // The voices lie unevenly around the pitch, so that their beats do not coincide.
    for (const double detune : {0.995, 1.0, 1.006}) singers.add(utter({pitch * detune, 1.08}, note));
    return singers.fade(0.16, 0.35);
}

Signal organ(double pitch, double seconds) {
    const double length = seconds + 0.05;
    Signal pipes;
    // Near whole multiples but not quite, so the ranks drift against each other. Higher ones are
    // weaker: the eighth sounds at about 0.26.
    for (const double rank : {1.0, 2.002, 3.0, 3.997, 6.003, 8.0})
        pipes.add(sine(length, pitch * rank), std::pow(rank, -0.65));
    return pipes.fade(0.012, 0.07);
}

Signal chip(double pitch, double seconds) {
    return pulse(seconds + 0.08, pitch, 0.125).lowPass({7000, 2500}).struck(0.002);
}

// Plucked, so it rings for its full 1.5 seconds however short the written note is.
Signal harp(double pitch, double) {
    return saw(1.5, pitch).lowPass(Curve{7, 2.5, 1.6, 1.2, 1} * pitch).struck(0.003);
}

Signal bell(double pitch, double) {
    return chime(1.4, pitch);
}

Signal bass(double pitch, double seconds) {
    // Without a tail, so that low notes do not run into each other. The growl dies down faster
    // than the sine beneath it.
    const Signal growl = held(saw(seconds, pitch, 0.5).lowPass(1300, 1.3), 0.002, 0.4, 0.02);
    return held(sine(seconds, pitch).gain(0.7).add(growl), 0.003, 0.8, 0.015);
}

Signal timpani(double pitch, double) {
    return layers({{ring(1.1, pitch, {1, 1.5, 1.98, 2.44, 2.94})}, {snap(0.07, 420), 0.6}});
}

Signal kick(double, double) {
    return layers({{sine(0.2, {170, 70, 55, 50, 47, 45, 44}).struck().drive(2)}, {snap(0.012, 2800), 0.35}});
}

Signal snare(double, double) {
    return layers({{noise(0.21).highPass(900).lowPass(8500).struck()}, {ring(0.12, 188, {1, 1.74, 2.3}), 0.9}})
        .drive(1.6);
}

Signal tom(double pitch, double) {
    // The pitch drops as the skin relaxes: a tom at 100 Hz starts at 150 and ends at 90.
    return layers(
        {{sine(0.38, Curve{1.5, 1.05, 0.95, 0.9} * pitch).struck().drive(1.5)}, {snap(0.05, pitch * 8), 0.5}});
}

// Takes its length first, unlike the players above. The types are the same, so the table would
// accept it directly and misread both values; the lambdas there prevent that.
Signal cymbal(double seconds, double lowest) {
    return layers({{noise(seconds).struck()}, {steel(seconds, 1370), 0.35}}).highPass(lowest).lowPass(12000);
}

// A pan of exactly 0 with a hall above 0.5 makes a player a section, whose notes the performance
// spreads across the stage. That holds for strings and choir; the bass, with no hall, stays in the
// middle.
constexpr Instrument INSTRUMENTS[] = {
    {"lead", lead, 72, 0, 0.1, 0.22, 0.25},
    {"brass", brass, 55, 0, -0.15, 0.35},
    {"horn", horn, 53, -3.5, -0.45, 0.45},
    {"flute", flute, 72, -0.5, 0.15, 0.45, 0.2},
    {"violins", strings, 67, -2, 0.3, 0.5},
    {"strings", strings, 55, -12, 0, 0.6},
    {"spiccato", spiccato, 48, -9, -0.55, 0.3},
    {"choir", choir, 57, -11, 0, 0.7},
    {"organ", organ, 55, -9, 0.2, 0.5},
    {"chip", chip, 60, -12, 0.6, 0.2, 0.35},
    {"harp", harp, 50, -7, -0.4, 0.45, 0.15},
    {"bell", bell, 72, -6, 0.5, 0.5, 0.25},
    {"bass", bass, 33, -2.5, 0, 0},
    {"timpani", timpani, 38, -3, -0.2, 0.4},
};

// Names are single letters, since findDrum looks up one character. Only the toms use their pitch;
// the others ignore it and have 0.
constexpr Instrument DRUMS[] = {
    {"k", kick, 0, -2, 0, 0.03},
    {"s", snare, 0, -4, 0.05, 0.28},
    {"g", snare, 0, -13, 0.05, 0.25},
    {"t", tom, 52, -5, 0.45, 0.3},
    {"m", tom, 47, -4.5, 0, 0.3},
    {"l", tom, 41, -4, -0.45, 0.3},
    {"h", [](double, double) { return cymbal(0.055, 7000); }, 0, -19, 0.35, 0.08},
    {"o", [](double, double) { return cymbal(0.25, 6000); }, 0, -15, 0.35, 0.12},
    {"c", [](double, double) { return cymbal(2, 3500); }, 0, -7, -0.35, 0.35},
};

const Instrument& find(std::span<const Instrument> band, std::string_view name) {
    const auto found = std::ranges::find(band, name, &Instrument::name);
    if (found == band.end()) throw std::invalid_argument("nobody plays '" + std::string(name) + "'");
    return *found;
}

}  // namespace

const Instrument& findInstrument(std::string_view name) {
    return find(INSTRUMENTS, name);
}

const Instrument& findDrum(char letter) {
    // The view points at the parameter, which outlives the search; the result refers to the table
    // instead.
    return find(DRUMS, {&letter, 1});
}

}  // namespace forge
