// The treatments of a signal that have a memory: filters, saturation, echo and reverb.

#include <algorithm>
#include <array>
#include <utility>

#include "audio/synth/signal.h"

namespace forge {
namespace {

// Every sample yields all three outputs, and the caller picks one by pointer to member.
struct Bands {
    double low, band, high;
};

// A state-variable filter, which stays stable however fast its cutoff moves.
Signal filter(const Signal& input, const Curve& cutoff, double resonance, double Bands::*output) {
    // The tangent below grows without limit towards half the sample rate. At this cap it is about
    // 6.3.
    constexpr double HIGHEST_CUTOFF = 0.45 * SAMPLE_RATE;
    const double damping = 1 / resonance;
    double bandState = 0, lowState = 0, tunedTo = 0, slope = 0;
    return input.map([&](double sample, double, double progress) {
        const double frequency = std::min(cutoff.geometric(progress), HIGHEST_CUTOFF);
        // The tangent is costly, so it is worked out again only when the cutoff moves. Starting
        // `tunedTo` at 0 makes the first sample compute it.
        if (frequency != tunedTo) slope = std::tan(std::numbers::pi * frequency / SAMPLE_RATE);
        tunedTo = frequency;
        // This solves the loop for the current sample, with no delay in the feedback. All three
        // outputs must be found from the old states before either state is updated.
        const double high = (sample - (damping + slope) * bandState - lowState) / (1 + slope * (slope + damping));
        const double band = slope * high + bandState;
        const double low = slope * band + lowState;
        bandState = slope * high + band;
        lowState = slope * band + low;
        // The damping cancels the peak that resonance brings: at a resonance of 5 the band is 5
        // times too loud at its centre, and 0.2 brings it back to 1.
        return Bands{low, band * damping, high}.*output;
    });
}

// A ring that starts silent. Read before writing: the cursor then points at the oldest sample, a
// full delay old. The length must come to at least one sample.
class Delay {
public:
    explicit Delay(double seconds) : line_(toSamples(seconds)) {}

    double read() const { return line_[cursor_]; }

    void write(double sample) {
        line_[cursor_] = sample;
        if (++cursor_ == line_.size()) cursor_ = 0;
    }

private:
    std::vector<double> line_;
    std::size_t cursor_ = 0;
};

// An all-pass filter that smears each click into a run of them.
Signal diffuse(const Signal& input, double seconds) {
    constexpr double FEEDBACK = 0.62;
    Delay delay(seconds);
    // A click of 1 leaves as -0.62 at once, then 0.616 after one delay and 0.382 after two.
    return input.map([&](double sample, double, double) {
        const double delayed = delay.read();
        const double fed = sample + FEEDBACK * delayed;
        delay.write(fed);
        return delayed - FEEDBACK * fed;
    });
}

// One path of the sound between the walls of a hall.
struct Path {
    Delay delay;
    double survival;
    double dulled = 0;
};

}  // namespace

Signal Signal::lowPass(const Curve& cutoff, double resonance) const {
    return filter(*this, cutoff, resonance, &Bands::low);
}

Signal Signal::highPass(const Curve& cutoff, double resonance) const {
    return filter(*this, cutoff, resonance, &Bands::high);
}

Signal Signal::bandPass(const Curve& centre, double resonance) const {
    return filter(*this, centre, resonance, &Bands::band);
}

// Normalizing first makes an amount mean the same saturation for quiet and loud signals.
Signal Signal::drive(double amount) const {
    // Averaging tanh over the step between two samples, by its integral, keeps aliasing down.
    constexpr double SMALLEST_STEP = 1e-6;
    const auto integral = [](double x) { return std::log(std::cosh(x)); };
    double previous = 0;
    return normalized().map([&](double sample, double, double) {
        const double to = sample * amount;
        const double from = std::exchange(previous, to);
        // Where the signal hardly moves, as in silence, the quotient would be 0 / 0, so tanh is
        // taken directly.
        return std::abs(to - from) < SMALLEST_STEP ? std::tanh(to) : (integral(to) - integral(from)) / (to - from);
    });
}

Signal Signal::echo(double delay, double feedback) const {
    constexpr double FAINTEST = 0.005;
    Signal result = *this;
    // Each repeat is a copy of the dry signal, not of the growing result. A feedback of 0.4 gives
    // five, since its sixth power, 0.0041, is too faint. Feedback must stay below 1, or the loop
    // would never end.
    for (int repeat = 1; std::pow(feedback, repeat) > FAINTEST; ++repeat) {
        result.add(*this, std::pow(feedback, repeat), delay * repeat);
    }
    return result;
}

Signal Signal::reflections(double tail, double size) const {
    constexpr std::array DIFFUSERS{0.0047, 0.0083, 0.0127, 0.0036};
    constexpr std::array PATHS{0.0297, 0.0371, 0.0411, 0.0473, 0.0539, 0.0613, 0.0719, 0.0797};
    constexpr double WALL_BRIGHTNESS = 0.6;
    constexpr double LOWEST = 160;

    // The added silence gives the tail room, because the later stages work sample by sample and
    // don't lengthen the signal.
    Signal input = slice(0, seconds() + tail).highPass(LOWEST);
    for (const double length : DIFFUSERS) input = diffuse(input, length * size);
    std::vector<Path> paths;
    paths.reserve(std::size(PATHS));
    // The loss for one trip is set so that any path falls by 60 dB over the tail. With a tail of 2
    // s and a size of 1, the shortest path loses 0.89 dB a trip and makes about 67 trips.
    for (const double length : PATHS) paths.push_back({Delay(length * size), fromDecibels(-60 * length * size / tail)});

    // Each path feeds all the others through a reflection matrix, which loses no energy itself.
    return input.map([&](double sample, double, double) {
        double mean = 0, heard = 0, sign = 1;
        for (Path& path : paths) {
            // Moving only part of the way to each new sample dulls the sound a little more on
            // every trip, so high notes die first.
            path.dulled += WALL_BRIGHTNESS * (path.delay.read() * path.survival - path.dulled);
            mean += path.dulled / PATHS.size();
            heard += (sign = -sign) * path.dulled;
        }
        // Writing waits for a second pass because the mean needs all the paths. A lone 1 among the
        // eight sends 0.75 back to itself and -0.25 to each other path, whose squares still add up
        // to 1.
        for (Path& path : paths) path.delay.write(sample + path.dulled - 2 * mean);
        return heard / std::sqrt(PATHS.size());
    });
}

Signal Signal::reverb(double tail, double wet) const {
    // Only the reflections are scaled by `wet`; the dry signal is added at full strength.
    return reflections(tail).gain(wet).add(*this);
}

}  // namespace forge
