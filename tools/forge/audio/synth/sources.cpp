/*
 * Generates raw sounds and the control curves that steer them. The oscillators advance a phase
 * sample by sample from a pitch curve, so glides and vibrato stay free of jumps; pulse and
 * ensemble are built from saws, and ring from sines. Random parts draw from dice seeded with a
 * length, pitch or count, so the order of the draws is part of the sound. Cloud and sequence place
 * finished signals along time.
 */
#include "audio/synth/sources.h"

#include <algorithm>

namespace forge {
namespace {

// What to take off a saw around its jump so that the jump does not alias.
double stepCorrection(double phase, double step) {
    // Both branches lead to the middle of the jump: at phase 0 the saw's -1 is corrected to 0, and
    // just before phase 1 its value near 1 is too. With a step of 0.01, phase 0.005 gives -0.99 +
    // 0.25 = -0.74.
    if (phase < step) return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2);
    return 0;
}

}  // namespace

double hertz(double note) {
    // Twelve notes double the frequency: 69 gives 440, 81 gives 880 and 60 about 261.6.
    return 440 * std::exp2((note - 69) / 12);
}

Curve wander(double seconds, double rate, double low, double high) {
    Dice dice(toSamples(seconds * rate));
    // The extra two points give even a very short curve a start and an end.
    std::vector<double> points(static_cast<std::size_t>(seconds * rate) + 2);
    for (double& point : points) point = dice.between(low, high);
    return Curve(std::move(points));
}

Curve vibrato(double seconds, const Curve& pitch, double rate, double depth, double onset) {
    constexpr double POINTS_PER_SECOND = 500;
    std::vector<double> points;
    for (int point = 0; point < seconds * POINTS_PER_SECOND; ++point) {
        const double time = point / POINTS_PER_SECOND;
        // The swing grows from nothing over `onset`, which must be above 0. A depth of 0.02 around
        // 440 Hz reaches 8.8 Hz to either side.
        const double swing = depth * std::min(time / onset, 1.0) * std::sin(TAU * rate * time);
        points.push_back(pitch.geometric(time / seconds) * (1 + swing));
    }
    return Curve(std::move(points));
}

Signal sine(double seconds, const Curve& pitch) {
    return fm(seconds, pitch, 0, 0);
}

Signal saw(double seconds, const Curve& pitch, double phase) {
    return Signal::generate(seconds, [&](double, double progress) {
        const double step = pitch.geometric(progress) / SAMPLE_RATE;
        phase += step;
        // Keeps the phase between 0 and 1, where stepCorrection expects it, even when a start
        // phase lies outside.
        phase -= std::floor(phase);
        return 2 * phase - 1 - stepCorrection(phase, step);
    });
}

Signal pulse(double seconds, const Curve& pitch, double width) {
    // The ramps cancel, and what remains are two flat levels: 1 and -1 at a width of 0.5, or 1.5
    // and -0.5 at 0.25. Their average over a cycle stays 0.
    return saw(seconds, pitch).add(saw(seconds, pitch, width), -1);
}

Signal ensemble(double seconds, const Curve& pitch, double detune) {
    Dice dice(toSamples(pitch.linear(0)));
    Signal section = saw(seconds, pitch);
    // Uneven offsets keep the saws from beating in step, and random phases keep their jumps from
    // starting together. The sum can pass 1.
    for (const double offset : {-1.0, -0.43, 0.51, 0.93}) {
        section.add(saw(seconds, pitch * (1 + offset * detune), dice.between(0, 1)), 0.45);
    }
    return section;
}

Signal fm(double seconds, const Curve& pitch, double ratio, const Curve& index) {
    double angle = 0;
    return Signal::generate(seconds, [&](double, double progress) {
        // The angle is not wrapped at a full turn: with a fractional `ratio`, the inner sine would
        // jump there.
        angle += TAU * pitch.geometric(progress) / SAMPLE_RATE;
        return std::sin(angle + index.linear(progress) * std::sin(angle * ratio));
    });
}

Signal noise(double seconds) {
    Dice dice(toSamples(seconds));
    return Signal::generate(seconds, [&](double, double) { return dice.between(-1, 1); });
}

Signal ring(double seconds, double pitch, const std::vector<double>& modes) {
    constexpr double HIGHEST_MODE = 15000;
    constexpr double ATTACK = 0.0005;
    Signal body;
    for (const double mode : modes) {
        // Leaves out modes near or above half the sample rate, which would fold back as false
        // tones.
        if (pitch * mode > HIGHEST_MODE) continue;
        // A mode at 4 times the pitch lasts half as long and enters at a level of about 0.44.
        body.add(sine(seconds / std::sqrt(mode), pitch * mode).struck(ATTACK), std::pow(mode, -0.6));
    }
    return body;
}

Signal cloud(double seconds, int count, double bunching, const std::function<Signal(Dice&)>& grain) {
    Dice dice(toSamples(seconds) + count);
    Signal result = grain(dice).normalized();
    for (int i = 1; i < count; ++i) {
        // With 10 grains and a bunching of 2, the fifth step lands around a quarter of the time
        // instead of half. The base stays positive because `i` starts at 1; the first grain sits
        // at 0 with full level.
        const double at = seconds * std::pow((i + dice.between(-0.5, 0.5)) / count, bunching);
        const double level = dice.between(0.25, 1);
        result.add(grain(dice).normalized(), level, at);
    }
    return result;
}

Signal sequence(const std::vector<int>& notes, double gap, const std::function<Signal(double)>& instrument) {
    Signal result;
    int played = 0;
    for (const int note : notes) result.add(instrument(hertz(note)), 1, gap * played++);
    return result;
}

}  // namespace forge
