/*
 * Builds a voice from a source and a filter. First folds produces the buzz and breath of the vocal
 * folds, following the melody; then utter sends it through one resonator per formant in series,
 * each moving along the track that formantTrack reads from the vowel letters. Saturation, the
 * level curve and fades finish the sound. The throat holds what stays the same between cries, and
 * the cry what differs.
 */
#include "audio/voice/throat.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "audio/synth/sources.h"

namespace forge {
namespace {

constexpr std::size_t FORMANTS = 5;
// In hertz, one for each formant, and scaled by the throat along with the formants.
constexpr std::array<double, FORMANTS> BANDWIDTHS{110, 130, 180, 260, 320};

struct Vowel {
    char letter;
    std::array<double, FORMANTS> formants;
};

constexpr std::array<Vowel, 8> VOWELS{{
    {'a', {780, 1180, 2550, 3450, 4400}},
    {'A', {720, 1650, 2480, 3500, 4400}},
    {'e', {560, 1820, 2520, 3500, 4400}},
    {'i', {320, 2220, 2950, 3600, 4400}},
    {'o', {540, 860, 2450, 3350, 4300}},
    {'u', {340, 820, 2280, 3300, 4300}},
    {'U', {640, 1190, 2420, 3400, 4400}},
    {'r', {480, 1320, 1720, 3300, 4300}},
}};

Curve formantTrack(std::string_view vowels, std::size_t formant) {
    std::vector<double> points;
    for (const char letter : vowels) {
        const auto vowel = std::ranges::find(VOWELS, letter, &Vowel::letter);
        if (vowel == VOWELS.end()) throw std::invalid_argument("unknown vowel in " + std::string(vowels));
        // One point per letter, so "ai" moves the first formant from 780 to 320 Hz. A repeated
        // letter holds its vowel longer.
        points.push_back(vowel->formants[formant]);
    }
    return Curve(std::move(points));
}

// A two-pole resonator that leaves the lows as they are, so that a chain of them balances itself like a mouth.
Signal resonate(const Signal& input, const Curve& centre, double bandwidth) {
    // A wider band gives a smaller radius and a shorter ring: 110 Hz gives 0.992. It must stay
    // below 1, or the feedback would grow without end.
    const double radius = std::exp(-std::numbers::pi * bandwidth / SAMPLE_RATE);
    double last = 0, beforeLast = 0;
    return input.map([&](double sample, double, double progress) {
        const double first = 2 * radius * std::cos(TAU * centre.geometric(progress) / SAMPLE_RATE);
        const double second = -radius * radius;
        // The first factor makes the three weights add up to 1, so a constant input comes out
        // unchanged.
        const double output = (1 - first - second) * sample + first * last + second * beforeLast;
        beforeLast = std::exchange(last, output);
        return output;
    });
}

// The vocal folds. No two of their cycles are alike, and in a rasping voice every other one is weak.
Signal folds(const Throat& throat, const Cry& cry) {
    constexpr double QUAVER_RATE = 6.3;
    constexpr double OPEN = 0.6;  // Share of a cycle in which air flows.
    const Curve pitch = vibrato(cry.seconds, cry.melody * throat.pitch, QUAVER_RATE, cry.quaver);
    const Curve drift = wander(cry.seconds, 22, 1 - 0.05 * throat.rasp, 1 + 0.05 * throat.rasp);
    Dice dice(toSamples(cry.seconds * throat.pitch));
    double phase = 0, jitter = 1, strength = 1, lastFlow = 0;
    bool weak = false;
    return Signal::generate(cry.seconds, [&](double time, double progress) {
        const double step = pitch.geometric(progress) * drift.linear(progress) * jitter / SAMPLE_RATE;
        // New values are drawn once per cycle, at the wrap, where the flow is 0 and a change of
        // strength makes no click. At full rasp, strong cycles get 0.55 to 1 and weak ones 0.1 to
        // 0.55; without rasp the strength stays 1.
        if ((phase += step) >= 1) {
            phase -= 1;
            weak = !weak;
            jitter = 1 + (0.006 + 0.06 * throat.rasp) * dice.between(-1, 1);
            strength = 1 - throat.rasp * (dice.between(0, 0.45) + (weak ? 0.45 : 0));
        }
        const double opening = std::min(phase / OPEN, 1.0);
        // Rises slowly to 4/27 at two thirds of the opening, then drops quickly to 0 and stays
        // there for the closed part of the cycle.
        const double flow = strength * opening * opening * (1 - opening);
        // The lips radiate the change of the flow, not the flow itself.
        const double voiced = (flow - std::exchange(lastFlow, flow)) / step;
        // With an aspiration of 0.2, the voice is absent until 0.1 seconds and complete at 0.2. At
        // 0 the division is skipped.
        const double voicing = cry.aspiration > 0 ? std::clamp(2 * time / cry.aspiration - 1, 0.0, 1.0) : 1;
        // Breath noise swells with the flow in each cycle, while the "h" has a fixed strength of
        // 0.5.
        const double air = voicing * throat.breath * (0.4 + 6 * flow) + (1 - voicing) * 0.5;
        return voicing * voiced + air * dice.between(-1, 1);
    });
}

}  // namespace

Signal utter(const Throat& throat, const Cry& cry) {
    Signal voice = folds(throat, cry);
    for (std::size_t formant = 0; formant < FORMANTS; ++formant) {
        voice =
            resonate(voice, formantTrack(cry.vowels, formant) * throat.formants, BANDWIDTHS[formant] * throat.formants);
    }
    // Effort brightens a voice.
    voice.add(voice.highPass(2000 * throat.formants), 4);
    // The level curve follows the drive, so quiet parts are saturated like loud ones. Normalizing
    // last evens out the differences in gain between vowels.
    return voice.drive(1 + 2 * throat.rasp).highPass(throat.pitch / 2).gain(cry.level).fade(0.006, 0.02).normalized();
}

}  // namespace forge
