/*
 * Implements the level and time treatments of a sound, along with mixing. Most of them run through
 * map or generate, which visit the samples in order; several lambdas rely on that order, because
 * they carry a phase or a read index from one sample to the next. Only add changes the signal it
 * is called on, and the rest build new ones.
 */
#include "audio/synth/signal.h"

#include <algorithm>

#include "audio/synth/sources.h"

namespace forge {

double Signal::peak() const {
    double highest = 0;
    for (const double sample : samples_) highest = std::max(highest, std::abs(sample));
    return highest;
}

Signal& Signal::add(const Signal& other, double gain, double at) {
    // `at` must not be negative, as the sample index is unsigned.
    const std::size_t start = toSamples(at);
    samples_.resize(std::max(size(), start + other.size()));
    for (std::size_t i = 0; i < other.size(); ++i) samples_[start + i] += gain * other.samples_[i];
    return *this;
}

Signal Signal::gain(const Curve& level) const {
    return map([&](double sample, double, double progress) { return sample * level.linear(progress); });
}

Signal Signal::normalized() const {
    const double highest = peak();
    // Silence is returned as it is, which avoids a division by zero.
    return highest > 0 ? gain(1 / highest) : *this;
}

Signal Signal::struck(double attack) const {
    constexpr double STEEPNESS = 4;
    return map([&](double sample, double time, double progress) {
        // The exponential alone would stop at 0.018, so the last factor brings it down to zero.
        // Halfway through, the level is 0.135 * 0.75, about 0.1. The attack is in seconds, but the
        // fall stretches with the sound.
        return sample * std::min(time / attack, 1.0) * std::exp(-STEEPNESS * progress) * (1 - progress * progress);
    });
}

Signal Signal::fade(double in, double out) const {
    // A length of 0 switches a ramp off without dividing by it.
    const auto ramp = [](double time, double length) { return time < length ? time / length : 1; };
    return map(
        [&](double sample, double time, double) { return sample * ramp(time, in) * ramp(seconds() - time, out); });
}

Signal Signal::tremolo(const Curve& rate, double depth) const {
    double phase = 0;
    return map([&](double sample, double, double progress) {
        // Adding up the phase keeps the swing continuous while the rate changes. A depth of 0
        // leaves the sound alone, and 1 dips to silence once per cycle.
        phase += rate.geometric(progress) / SAMPLE_RATE;
        return sample * (1 - depth * (1 - std::cos(TAU * phase)) / 2);
    });
}

Signal Signal::flutter(double rate, double depth) const {
    return gain(wander(seconds(), rate, 1 - depth, 1));
}

Signal Signal::slice(double from, double length) const {
    std::size_t index = toSamples(from);
    return generate(length, [&](double, double) { return index < size() ? samples_[index++] : 0; });
}

Signal Signal::reversed() const {
    return Signal({samples_.rbegin(), samples_.rend()});
}

Signal Signal::speed(double ratio) const {
    // Windowed sinc interpolation, narrowed when speeding up so that nothing folds back.
    constexpr long REACH = 16;
    // At a ratio of 2 the result is half as long, and the band halves too, which removes the
    // frequencies that the doubled speed would push past the limit of the sample rate.
    const double band = std::min(1.0, 1 / ratio);
    const long last = std::ssize(samples_) - 1;
    return generate(seconds() / ratio, [&](double time, double) {
        const double place = time * SAMPLE_RATE * ratio;
        const long nearest = std::lround(place);
        double sum = 0;
        for (long i = std::max(0L, nearest - REACH); i <= std::min(last, nearest + REACH); ++i) {
            const double angle = std::numbers::pi * (static_cast<double>(i) - place);
            // At angle 0 the quotient is 0 / 0, and its limit is `band`.
            const double sinc = angle == 0 ? band : std::sin(angle * band) / angle;
            // The window reaches zero 17 samples from `place`. The loop stays within 16.5, so no
            // sample enters or leaves with a jump.
            sum += samples_[i] * sinc * (1 + std::cos(angle / (REACH + 1))) / 2;
        }
        return sum;
    });
}

Signal Signal::trimmed(double decibels) const {
    const double floor = peak() * fromDecibels(-decibels);
    const auto audible = [floor](double sample) { return std::abs(sample) >= floor; };
    // base() of the reverse search points just past the last audible sample, so that sample is
    // kept. In a silent sound the floor is 0, every sample passes and nothing is cut.
    return Signal(std::vector(std::find_if(samples_.begin(), samples_.end(), audible),
                              std::find_if(samples_.rbegin(), samples_.rend(), audible).base()));
}

Signal Signal::wrapped(double length) const {
    std::vector<double> loop(toSamples(length));
    // The remainder lets a long tail go round several times: 2.5 seconds in a loop of 1 second
    // overlay its first half three times.
    for (std::size_t i = 0; i < size(); ++i) loop[i % loop.size()] += samples_[i];
    return Signal(std::move(loop));
}

Signal Signal::crossFaded(double length) const {
    // Needs a sound longer than `length`. With 5 seconds for a loop of 4, the overlap is 1 second:
    // at 0.25 the start has a power of 0.25 and the tail laid over it has 0.75, which add up to 1.
    const double overlap = seconds() - length;
    // Unrelated noises add by power, hence the root.
    return map([&](double sample, double time, double) {
               return sample * std::sqrt(std::min({time / overlap, (seconds() - time) / overlap, 1.0}));
           })
        .wrapped(length);
}

Signal layers(const std::vector<Layer>& parts) {
    Signal mix;
    for (const Layer& part : parts) mix.add(part.signal.normalized(), part.peak, part.at);
    return mix;
}

}  // namespace forge
