/*
 * Builds the raw sounds that patches are layered from, each from a few simple sources. Noise
 * through moving filters gives air, rumble and flame; a falling or rising sine gives blows and
 * bubbles; sets of ringing modes give steel, wood, glass and chimes. Larger materials reuse
 * smaller ones: the shower scatters snaps, wood, glass or bubbles, and a boom contains a thump and
 * a snap. Nothing is kept between calls, so patches may combine the results in any order.
 */
#include "audio/patches/materials.h"

namespace forge {
namespace {

// Pieces of one material, up to an octave either side of `pitch`.
Signal shower(double seconds, int count, double pitch, Signal (*piece)(double, double), double pieceSeconds) {
    const auto grain = [&](Dice& dice) {
        // Each draw has its own statement because C++ leaves the order of evaluating arguments
        // open, and swapped draws would change the render.
        const double length = pieceSeconds * dice.between(0.6, 1.4);
        return piece(length, dice.frequency(pitch * 0.55, pitch * 1.8));
    };
    return cloud(seconds, count, 1.6, grain).gain({1, 0.7, 0.4, 0.15});
}

}  // namespace

Signal snap(double seconds, double centre) {
    return noise(seconds).bandPass(centre, 0.9).struck(0.0003);
}

Signal thump(double seconds, double pitch) {
    // The pitch falls from 2.4 to 0.7 times the one given: 100 Hz starts at 240 and ends at 70.
    // Driving after the envelope saturates the loud start most.
    return sine(seconds, Curve{2.4, 1.3, 1, 0.85, 0.75, 0.7} * pitch).struck().drive(2.2);
}

Signal boom(double seconds, double pitch) {
    return layers({{thump(seconds * 0.6, pitch)},
                   {noise(seconds).lowPass({2600, 500, 260, 160, 110}).flutter(24, 0.5).struck().drive(2), 0.9},
                   {snap(0.06, 1500), 0.5}});
}

Signal rumble(double seconds, const Curve& cutoff) {
    // The second filter, an octave higher, steepens the slope so that less hiss gets through.
    return noise(seconds).lowPass(cutoff).lowPass(cutoff * 2).flutter(11, 0.6);
}

Signal whoosh(double seconds, const Curve& centre, const Curve& level, double resonance) {
    // Both bands are cut from the same air, so they move as one gust. A centre of 2000 gives bands
    // at 2000 and 900, with the air dulled above 8000.
    const Signal air = noise(seconds).lowPass(centre * 4);
    return layers({{air.bandPass(centre, resonance)}, {air.bandPass(centre * 0.45, 1.2), 0.45}})
        .gain(level)
        .fade(0.003, 0.01);
}

Signal steel(double seconds, double pitch) {
    // The modes come in close pairs, whose beating is the shimmer of a blade.
    return ring(seconds, pitch, {1, 1.008, 1.58, 2.31, 2.326, 2.76, 3.43, 4.18, 4.21, 5.4, 6.77, 8.93});
}

Signal wood(double seconds, double pitch) {
    return layers({{ring(seconds, pitch, {1, 1.47, 2.27, 3.11, 4.6})}, {snap(seconds / 3, pitch * 3), 0.7}});
}

Signal glass(double seconds, double pitch) {
    return ring(seconds, pitch, {1, 2.32, 4.25});
}

Signal chime(double seconds, double pitch) {
    return ring(seconds, pitch, {1, 1.003, 2, 3.01, 4.17}).fade(0.002, 0);
}

Signal bubble(double seconds, double pitch) {
    return sine(seconds, {pitch, pitch * 2.3}).struck(0.002);
}

Signal debris(double seconds, int count, double pitch) {
    return shower(seconds, count, pitch, snap, 0.02);
}

Signal splinters(double seconds, int count, double pitch) {
    return shower(seconds, count, pitch, wood, 0.05);
}

Signal sparkle(double seconds, int count, double pitch) {
    return shower(seconds, count, pitch, glass, 0.2);
}

Signal squelch(double seconds, double pitch) {
    // The noise and the bubbles range upwards from the same pitch, which ties the two layers
    // together.
    const Signal slop = noise(seconds).bandPass(wander(seconds, 45, pitch, pitch * 4), 5).flutter(90, 0.9);
    return layers({{slop.gain({1, 0.8, 0.3, 0}).fade(0.002, 0)},
                   {shower(seconds * 0.85, static_cast<int>(seconds * 45), pitch, bubble, 0.04), 0.7}});
}

Signal fire(double seconds, const Curve& brightness) {
    const auto spark = [](Dice& dice) {
        const double length = dice.between(0.002, 0.012);
        return snap(length, dice.frequency(1200, 6000));
    };
    // Sparks come at 38 a second, rounded down: 2.33 s gets 88. The slice cuts off any that
    // outlast the flames, so the fire keeps exactly the length asked for, on which the loop made
    // from it relies.
    return layers({{noise(seconds).lowPass(brightness).flutter(28, 0.65)},
                   // NOLINTNEXTLINE(bugprone-swapped-arguments): a length, a count and a loudness
                   {cloud(seconds, static_cast<int>(seconds * 38), 1, spark).slice(0, seconds), 0.8}});
}

}  // namespace forge
