// The pillar, the weather around it and the treasure on it.

#include "audio/patches/materials.h"
#include "audio/patches/soundBank.h"

namespace forge {
namespace {

// One beat of the pillar's glow, silent at both ends.
Signal throb(double seconds, double pitch) {
    // The cutoff is a multiple of the pitch, so throbs at different pitches open alike: at 73.42
    // Hz it climbs from 147 to 661 and falls back to 147. The zeros at both ends let throbs loop
    // or follow one another without a click.
    return ensemble(seconds, pitch, 0.004)
        .add(saw(seconds, pitch * 1.5), 0.5)
        .lowPass(Curve{2, 9, 5, 2} * pitch, 2.5)
        .gain({0, 0.8, 1, 0.6, 0.25, 0.08, 0});
}

Signal wind(double loop) {
    // The extra 1.5 s is what the crossfade has to blend with; a loop of 9 s is cut from 10.5 s of
    // wind.
    const double seconds = loop + 1.5;
    return layers({{noise(seconds).bandPass(wander(seconds, 0.7, 240, 620), 1.6).lowPass(1500).flutter(0.9, 0.6)},
                   {noise(seconds + 0.1).bandPass(wander(seconds, 0.5, 600, 1100), 22).flutter(0.6, 0.9), 0.4},
                   {noise(seconds).bandPass(4200, 0.8).flutter(1.3, 0.9), 0.07}})
        .crossFaded(loop);
}

// The game fades it in, so it starts at full strength; it dies away with the shaking.
Signal earthquake() {
    constexpr double SECONDS = 13;
    // Each fall is itself a cloud of 16 pieces, so the 24 falls below scatter 384 snaps.
    const auto rockfall = [](Dice& dice) {
        const double length = dice.between(0.3, 0.8);
        return debris(length, 16, dice.frequency(350, 1300));
    };
    // Slicing must come before fading. A late rockfall can run past 13 s, and the fade would then
    // be measured from that later end instead of covering 10 to 13 s.
    return layers({{rumble(SECONDS, 95).drive(2)},
                   {noise(SECONDS).bandPass(wander(SECONDS, 3, 150, 380), 2).flutter(17, 0.9), 0.6},
                   {cloud(SECONDS, 24, 1, rockfall), 0.35}})
        .slice(0, SECONDS)
        .fade(0.05, 3);
}

Signal coins(double seconds, int count) {
    const auto coin = [](Dice& dice) { return steel(0.13, dice.frequency(2300, 3900)); };
    return cloud(seconds, count, 1.5, coin).gain({1, 0.7, 0.3});
}

Signal creak(double seconds) {
    // The high pass takes out most of the saw's fundamental, which stays below 115 Hz, and leaves
    // the overtones for the two narrow bands to pick from.
    const Signal slipping = saw(seconds, {42, 75, 60, 115}).highPass(400).flutter(60, 0.6);
    return slipping.bandPass({600, 900}, 9).add(slipping.bandPass({1500, 1900}, 12)).fade(0.05, 0.1);
}

}  // namespace

void addWorld(SoundBank& bank) {
    constexpr double D2 = 73.42;
    // The glow swells once in 1.257 s, and blinks every 0.3 s after a challenge.
    bank.addLoop("facePulse.mp3", level::DRONE, throb(1.257, D2));
    bank.addLoop("facePulseFast.wav", level::SWING, throb(0.25, D2 * 1.5));
    // The second throb starts as the first reaches silence and sits a fifth above it, about 220 Hz
    // over 147. Together they make the 0.3 s loop, so the offset must equal the length of the
    // first.
    bank.addLoop("rapidPulse.wav", level::SWING, throb(0.15, D2 * 2).add(throb(0.15, D2 * 3), 0.7, 0.15));
    bank.add("rapidPulseFinale.mp3", level::BLAST,
             layers({{boom(1.2, D2)},
                     {ensemble(1, D2 * 4, 0.01).lowPass({6000, 500}, 2).struck(), 0.7},
                     {sequence({74, 81, 86, 90, 93, 98}, 0.06, [](double pitch) { return chime(0.8, pitch); }), 0.6}})
                 .reverb(1.2, 0.3));
    bank.addLoop("desertSound.mp3", level::DRONE, wind(9));
    bank.add("earthquake.mp3", level::MAGIC, earthquake());

    bank.add("scatter.mp3", level::SMALL, layers({{coins(0.35, 9)}, {bubble(0.06, 420), 0.6}}));
    bank.add("gnomeBagDrop.mp3", level::INTERFACE,
             layers({{thump(0.16, 105), 0.8}, {snap(0.12, 700), 0.7}, {coins(0.8, 30), 1, 0.03}}));
    // The creak runs from 0.13 to 0.53 s. The heavier wood lands at 0.52 s, as it ends, and the
    // notes start just before, at 0.5 s. Changing the creak's length means moving both.
    bank.add("treasureOpen.mp3", level::INTERFACE,
             layers({{steel(0.06, 1300), 0.8},
                     {wood(0.08, 420), 1, 0.07},
                     {creak(0.4), 0.7, 0.13},
                     {wood(0.15, 190), 0.9, 0.52},
                     {sequence({79, 83, 86, 91}, 0.055, [](double pitch) { return chime(0.6, pitch); }), 0.7, 0.5}})
                 .reverb(0.6, 0.2));
    // The chime ends at 0.19 s, inside the 0.2 s loop; a longer one would spill into the next
    // round.
    bank.addLoop("treasurePulse.wav", level::SMALL,
                 layers({{bubble(0.1, 520)}, {chime(0.16, hertz(91)), 0.6, 0.03}}).wrapped(0.2));
}

}  // namespace forge
