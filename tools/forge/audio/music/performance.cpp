#include "audio/music/performance.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "audio/synth/sources.h"

namespace forge {
namespace {

// Renders each different note once, at the loudness that its instrument asks for.
class NoteCache {
public:
    explicit NoteCache(double stepSeconds) : stepSeconds_(stepSeconds) {}

    const Signal& sound(const Note& note) {
        const auto [entry, isNew] = sounds_.try_emplace({note.instrument, note.pitch, note.length});
        if (isNew) {
            constexpr double EAR_SECONDS = 0.12;
            const Signal raw = note.instrument->play(hertz(note.pitch), note.length * stepSeconds_);
            entry->second = raw.gain(fromDecibels(note.instrument->decibels - loudness({raw}, EAR_SECONDS)));
        }
        return entry->second;
    }

private:
    double stepSeconds_;
    std::map<std::tuple<const Instrument*, int, int>, Signal> sounds_;
};

void place(Channels& mix, const Signal& sound, double gain, double at, double pan) {
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    mix[0].add(sound, gain * std::cos(angle), at);
    mix[1].add(sound, gain * std::sin(angle), at);
}

// Players lean on the beat, and never hit two notes quite alike.
double touch(const Note& note, Dice& dice) {
    return (note.start % 2 == 0 ? 1 : 0.85) * dice.between(0.92, 1);
}

// The notes of a section of players sit apart, which spreads its chords across the stage.
double seat(const Note& note) {
    const bool isCentredSection = note.instrument->pan == 0 && note.instrument->hall > 0.5;
    return isCentredSection ? (note.pitch % 5 - 2) * 0.35 : note.instrument->pan;
}

// A treble shelf of 3.5 dB.
Signal brightened(const Signal& channel) {
    return channel.highPass(2500, 0.5).gain(0.5).add(channel.bandPass(2500, 0.5), 0.25).add(channel);
}

}  // namespace

Channels perform(const Score& score) {
    constexpr int ECHO_STEPS = 3;
    constexpr double HALL_SECONDS = 1.9;
    constexpr double HALL_GAIN = 0.5;

    NoteCache cache(score.stepSeconds);
    Dice dice(score.notes.size());
    Channels mix(2);
    Signal hall;
    for (const Note& note : score.notes) {
        const Instrument& instrument = *note.instrument;
        const Signal& sound = cache.sound(note);
        const double at = note.start * score.stepSeconds;
        const double gain = note.gain * touch(note, dice);
        place(mix, sound, gain, at, seat(note));
        hall.add(sound, gain * instrument.hall, at);
        if (instrument.echo > 0) {
            place(mix, sound, gain * instrument.echo, at + ECHO_STEPS * score.stepSeconds,
                  instrument.pan > 0 ? -0.8 : 0.8);
        }
    }
    mix[0].add(hall.reflections(HALL_SECONDS, 1), HALL_GAIN);
    mix[1].add(hall.reflections(HALL_SECONDS, 1.13), HALL_GAIN);
    for (Signal& channel : mix) channel = brightened(channel).wrapped(score.steps * score.stepSeconds);
    // The game plays music at half volume, which leaves room above this ceiling for the sounds.
    return masterLoop(std::move(mix), {.loudness = score.loudness, .ceiling = -3.5, .stretch = 20});
}

}  // namespace forge
