// A mono sound and the ways to shape it. Every treatment returns a new sound, so a patch reads as a chain.
// Times are in seconds and frequencies in hertz throughout the synthesiser.
#pragma once

#include <numbers>
#include <vector>

#include "audio/synth/curve.h"

namespace forge {

inline constexpr int SAMPLE_RATE = 44100;
inline constexpr double TAU = 2 * std::numbers::pi;

inline std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

inline double toSeconds(std::size_t samples) {
    return static_cast<double>(samples) / SAMPLE_RATE;
}

inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

class Signal {
public:
    // The sharpest corner a filter can have without a peak.
    static constexpr double FLAT = 0.707;

    Signal() = default;
    explicit Signal(std::vector<double> samples) : samples_(std::move(samples)) {}

    // Calls `sampleAt(time, progress)` for every sample in order; progress runs from 0 to 1.
    template <typename Function>
    static Signal generate(double seconds, Function sampleAt) {
        std::vector<double> samples(toSamples(seconds));
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = sampleAt(toSeconds(i), toSeconds(i) / seconds);
        return Signal(std::move(samples));
    }

    // Calls `treat(sample, time, progress)` for every sample in order.
    template <typename Function>
    Signal map(Function treat) const {
        auto sample = samples_.begin();
        return generate(seconds(), [&](double time, double progress) { return treat(*sample++, time, progress); });
    }

    const std::vector<double>& samples() const { return samples_; }
    std::size_t size() const { return samples_.size(); }
    double seconds() const { return toSeconds(size()); }
    double peak() const;

    // Mixes `other` in from the time `at`, growing as needed.
    Signal& add(const Signal& other, double gain = 1, double at = 0);

    // Level.
    Signal gain(const Curve& level) const;
    Signal normalized() const;
    // A struck envelope: a quick rise, then a fall that reaches silence at the end.
    Signal struck(double attack = 0.001) const;
    Signal fade(double in, double out) const;
    Signal tremolo(const Curve& rate, double depth) const;
    // Makes the level wander at random, about `rate` times a second.
    Signal flutter(double rate, double depth) const;

    // Colour.
    Signal lowPass(const Curve& cutoff, double resonance = FLAT) const;
    Signal highPass(const Curve& cutoff, double resonance = FLAT) const;
    Signal bandPass(const Curve& centre, double resonance) const;
    // Soft saturation: 1 warms, 5 tears.
    Signal drive(double amount) const;

    // Space.
    Signal echo(double delay, double feedback) const;
    // The answer of a hall alone. Halls of different `size` are unrelated, which makes a stereo pair.
    Signal reflections(double tail, double size = 1) const;
    Signal reverb(double tail, double wet) const;

    // Time.
    // Silence stands in for whatever lies past the end.
    Signal slice(double from, double length) const;
    Signal reversed() const;
    // Plays faster and higher, or slower and lower, like a tape.
    Signal speed(double ratio) const;
    // Drops the start and the end for as long as they stay `decibels` below the peak.
    Signal trimmed(double decibels) const;
    // A loop of events: what rings past `length` is laid over the start.
    Signal wrapped(double length) const;
    // A loop of a steady noise: what lies past `length` is cross-faded into the start.
    Signal crossFaded(double length) const;

private:
    std::vector<double> samples_;
};

struct Layer {
    Signal signal;
    double peak = 1;
    double at = 0;
};

// Mixes the layers, each scaled to its own peak.
Signal layers(const std::vector<Layer>& parts);

}  // namespace forge
