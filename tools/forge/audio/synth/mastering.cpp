/*
 * Brings finished sounds to a set loudness under a peak ceiling. Both masters filter out the
 * lowest rumble and pass their channels to setLevel, which measures the loudness, applies one gain
 * to all channels and limits the peaks. Sharing each gain between the channels keeps their
 * balance. A one-shot is also trimmed and faded, while a loop is extended with its own repeats and
 * cut back at the end, so that the filter and the limiter treat the seam like any other place.
 */
#include "audio/synth/mastering.h"

#include <algorithm>

namespace forge {
namespace {

constexpr double LOWEST_USEFUL = 28;

// Close to the ear's weighting in broadcast loudness meters: no rumble, and the treble up by 4 dB.
Signal weighted(const Signal& signal) {
    const Signal body = signal.highPass(38, 0.5);
    // High treble passes once in `body` and again at 0.585, and a sum of 1.585 is 4 dB.
    return body.highPass(1500).gain(0.585).add(body.bandPass(1500, Signal::FLAT), 0.27).add(body);
}

// Turns all channels down together around each peak that passes the ceiling.
void limit(Channels& channels, double ceiling) {
    constexpr double ATTACK_STEP = 1 / (0.003 * SAMPLE_RATE);
    constexpr double RELEASE_STEP = 1 / (0.06 * SAMPLE_RATE);
    std::vector<double> gains(channels.front().size(), 1);
    for (const Signal& channel : channels) {
        for (std::size_t i = 0; i < gains.size(); ++i) {
            // At a ceiling of 0.35, a sample of 0.7 asks for a gain of 0.5 and one of 0.2 for 1.
            // The lowest demand of any channel wins.
            gains[i] = std::min(gains[i], ceiling / std::max(ceiling, std::abs(channel.samples()[i])));
        }
    }
    // The forward pass slows the recovery after a peak, and the backward one starts the descent up
    // to 3 ms ahead of it. Both only lower gains, so the ceiling still holds.
    for (std::size_t i = 1; i < gains.size(); ++i) gains[i] = std::min(gains[i], gains[i - 1] + RELEASE_STEP);
    for (std::size_t i = gains.size() - 1; i > 0; --i) gains[i - 1] = std::min(gains[i - 1], gains[i] + ATTACK_STEP);
    for (Signal& channel : channels) {
        auto gain = gains.begin();
        channel = channel.map([&](double sample, double, double) { return sample * *gain++; });
    }
}

void setLevel(Channels& channels, const Level& level) {
    // Limiting takes away some loudness, which the second pass gives back.
    constexpr int PASSES = 2;
    for (int pass = 0; pass < PASSES; ++pass) {
        const double gain = fromDecibels(level.loudness - loudness(channels, level.stretch));
        for (Signal& channel : channels) channel = channel.gain(gain);
        // Limiting comes last in each pass, so the ceiling wins where it conflicts with the
        // loudness.
        limit(channels, fromDecibels(level.ceiling));
    }
}

}  // namespace

Signal surrounded(const Signal& loop, double margin) {
    // With a loop of 100 samples and a margin of 30, reading starts at 70, so sample 0 lands
    // exactly at the end of the margin. The remainder allows margins longer than the loop.
    std::size_t index = loop.size() - toSamples(margin) % loop.size();
    return Signal::generate(loop.seconds() + 2 * toSeconds(toSamples(margin)),
                            [&](double, double) { return loop.samples()[index++ % loop.size()]; });
}

double loudness(const Channels& channels, double stretch) {
    constexpr double METER_OFFSET = -0.691;
    std::vector<double> power(channels.front().size());
    for (const Signal& channel : channels) {
        const Signal heard = weighted(channel);
        for (std::size_t i = 0; i < power.size(); ++i) power[i] += heard.samples()[i] * heard.samples()[i];
    }
    const std::size_t window = toSamples(stretch);
    double energy = 0, highest = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        // A running sum over the window. A sound shorter than the window is still divided by all
        // of it, so one that fills half reads 3 dB below its own average.
        energy += power[i] - (i >= window ? power[i - window] : 0);
        highest = std::max(highest, energy);
    }
    return METER_OFFSET + 10 * std::log10(highest / static_cast<double>(window));
}

Signal masterOneShot(const Signal& sound, const Level& level) {
    constexpr double INAUDIBLE = 48;
    // Rumble goes first, since it would raise the peak that trimming measures against. The fade
    // follows the trim because the cut can fall in the middle of a wave.
    Channels channels{sound.highPass(LOWEST_USEFUL).trimmed(INAUDIBLE).fade(0.0003, 0.015)};
    setLevel(channels, level);
    return channels.front();
}

Channels masterLoop(Channels loop, const Level& level) {
    constexpr double MARGIN = 0.5;
    const double length = loop.front().seconds();
    for (Signal& channel : loop) channel = surrounded(channel, MARGIN).highPass(LOWEST_USEFUL);
    setLevel(loop, level);
    for (Signal& channel : loop) channel = channel.slice(MARGIN, length);
    return loop;
}

}  // namespace forge
