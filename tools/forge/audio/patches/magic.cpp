// The hero's powers, the wizards' spells and the ways in and out of the arena.

#include "audio/patches/materials.h"
#include "audio/patches/soundBank.h"

namespace forge {
namespace {

// A glassy, trembling glide.
Signal shimmer(double seconds, const Curve& pitch, double rate) {
    // Both voices follow this one curve, so the upper stays a fifth above the lower through every
    // wobble. The curve is stretched over whatever sound it drives, so it must be made for the
    // same length, or the tremble would run at another rate.
    const Curve trembling = vibrato(seconds, pitch, rate, 0.04);
    return fm(seconds, trembling, 2, 0.6).add(sine(seconds, trembling * 1.5), 0.6);
}

// Power that gathers: a buzzing fifth under an opening filter.
Signal surge(double seconds, const Curve& pitch, const Curve& level) {
    // The short fade hides the jump when `level` starts above zero. Nothing is faded at the end,
    // so the level, or a gain around the surge, has to reach zero there.
    return ensemble(seconds, pitch, 0.012)
        .add(ensemble(seconds, pitch * 1.5, 0.012), 0.6)
        .lowPass({300, 1100, 3400, 2200}, 2.5)
        .gain(level)
        .fade(0.01, 0);
}

// The cutoff stays at five times the pitch, so a falling zap keeps its tone: at 420 Hz it is 2100,
// at 55 Hz it is 275.
Signal zap(double seconds, const Curve& pitch) {
    return saw(seconds, pitch).lowPass(pitch * 5, 2).struck();
}

void addFire(SoundBank& bank) {
    // Six gain points make five equal spans, so the sound holds full strength from 0.54 to 0.72 s
    // and closes over the last 0.18 s. That also ends the surge, whose own level stays at 1.
    bank.add("fireBallStart.mp3", level::SWING,
             layers({{fire(0.9, {300, 2400})}, {surge(0.9, {110, 260}, 1).tremolo({9, 24}, 0.6), 0.6}})
                 .gain({0.2, 0.45, 0.7, 1, 1, 0}));
    bank.add("fireballLong.mp3", level::MAGIC,
             layers({{whoosh(1, {500, 1500, 800, 450, 260}, {0.6, 1, 0.6, 0.3, 0.1, 0})},
                     {fire(1.1, {2600, 400}).gain({1, 0.6, 0.25, 0}), 0.8},
                     {thump(0.2, 85), 0.5}}));
    bank.add(
        "inferno.mp3", level::BLAST,
        layers({{fire(1.1, {900, 3600, 2600, 2000, 500}).drive(2)}, {rumble(1.1, 170), 0.8}, {thump(0.25, 65), 0.7}})
            .fade(0.005, 0.35));
    // The fire is 0.33 s longer than the loop, which leaves crossFaded something to blend over the
    // seam.
    bank.addLoop("onFire.mp3", level::AMBIENCE, fire(2.33, 650).crossFaded(2));
}

void addPowers(SoundBank& bank) {
    bank.add("freezeStart.mp3", level::MAGIC,
             layers({{whoosh(0.35, {1800, 6000}, {0.4, 1, 0.6, 0}, 6)},
                     {shimmer(0.3, {900, 2300}, 30).struck(0.02), 0.4},
                     {sparkle(0.3, 9, 3600), 0.5}}));
    bank.add("freeze.mp3", level::BLAST,
             layers({{snap(0.12, 4200)},
                     {thump(0.25, 95), 0.7},
                     {sparkle(0.7, 34, 2900), 0.8},
                     {debris(0.8, 90, 4800), 0.5, 0.05},
                     {whoosh(0.9, {5000, 1600}, {1, 0.4, 0.1, 0}), 0.5}})
                 .reverb(0.8, 0.25));
    bank.add("pushWave.mp3", level::BLAST,
             layers({{thump(0.5, 62)},
                     {whoosh(0.7, {2400, 700, 330, 180}, {1, 0.9, 0.4, 0.1, 0}).tremolo({40, 12}, 0.5)},
                     {zap(0.35, {420, 110, 55}), 0.5}})
                 .reverb(0.6, 0.2));
    // The gain ends at 1, so the rush stops at its loudest, and only the final 0.1 s fade lets it
    // down.
    bank.add("fistRush.mp3", level::MAGIC,
             layers({{whoosh(0.5, {2600, 1200, 420})}, {sine(0.5, {1500, 480}), 0.12}, {rumble(0.5, 260), 0.6}})
                 .gain({0.2, 0.6, 1, 1})
                 .fade(0.01, 0.1));
    bank.add("fist.mp3", level::BLAST,
             layers({{boom(1.2, 50)}, {wood(0.16, 150), 0.7}, {debris(0.9, 55, 1300), 0.35, 0.06}}).drive(1.8));
    // Six gusts 0.2 s apart fill the 1.2 s loop. Each lasts 0.3 s, so the last runs on to 1.3 s
    // and needs wrapping into the start. The noise under them must loop at the same 1.2 s; its
    // centre begins and ends on 420, which helps to hide the seam.
    bank.addLoop("whirlwind.mp3", level::SWING,
                 layers({{sequence({83, 86, 84, 87, 82, 85}, 0.2,
                                   [](double pitch) {
                                       // The curve holds ratios, not frequencies: a pitch of 1000
                                       // sweeps from 500 up to 1300 and back to 600.
                                       return whoosh(0.3, Curve{0.5, 1.3, 0.6} * pitch);
                                   })
                              .wrapped(1.2)},
                         {noise(1.5).bandPass({420, 640, 480, 420}, 4).crossFaded(1.2), 0.45}}));
    // The drive normalizes the surge before it saturates, so the 0.7 after it sets the balance
    // with the thumps whatever the surge's own level.
    bank.add("bloodLust.mp3", level::MAGIC,
             layers({{thump(0.2, 62)},
                     {thump(0.25, 55), 0.9, 0.17},
                     {surge(0.85, {73, 98, 147}, {0.3, 0.8, 1, 0}).tremolo(31, 0.5).drive(3), 0.7}})
                 .reverb(0.5, 0.2));
    // The whoosh peaks at the fourth of its six level points, 1.02 s in, and the sparkle enters at
    // 1 s to meet it.
    bank.add("powerWoosh.mp3", level::MAGIC,
             layers({{whoosh(1.7, {200, 700, 2400, 4200}, {0.1, 0.4, 0.8, 1, 0.4, 0})},
                     {surge(1.7, {73.4, 147, 293.7, 293.7}, {0.1, 0.5, 1, 0.8, 0}), 0.6},
                     {sparkle(0.8, 14, 3000), 0.25, 1}})
                 .reverb(1, 0.25));
}

void addBubble(SoundBank& bank) {
    bank.add("bubbleUp.mp3", level::MAGIC,
             layers({{shimmer(0.6, {180, 430, 590, 600}, 12).gain({0.4, 1, 0.7, 0}).fade(0.01, 0)},
                     {sequence({62, 67, 71, 76, 81}, 0.07, [](double pitch) { return bubble(0.1, pitch); }), 0.8}})
                 .reverb(0.6, 0.25));
    bank.add("bubbleHit.mp3", level::MAGIC,
             layers({{fm(0.38, vibrato(0.38, {230, 360, 330}, 19, 0.16), 2, {2, 0.3}).struck()},
                     {glass(0.25, 1250), 0.3},
                     {snap(0.015, 1600), 0.5}}));
    bank.add(
        "pop.mp3", level::INTERFACE,
        layers({{bubble(0.075, 480)}, {snap(0.008, 2600), 0.6}, {bubble(0.04, 1300), 0.25, 0.03}}).reverb(0.25, 0.12));
}

void addSpells(SoundBank& bank) {
    bank.add("blinkStart.mp3", level::SWING,
             shimmer(0.55, {380, 700, 2100}, 22).gain({0.5, 1, 0.6, 0}).fade(0.01, 0).echo(0.07, 0.4));
    bank.add(
        "blink.mp3", level::GRUNT,
        layers({{shimmer(0.25, {2300, 800, 520}, 30).struck()}, {snap(0.1, 3200), 0.4}, {sparkle(0.25, 6, 2600), 0.4}})
            .echo(0.07, 0.35));
    bank.add(
        "deathBall.mp3", level::MAGIC,
        layers({{fm(0.9, {210, 120, 75}, 1.414, {6, 2}).tremolo({22, 8}, 0.6).gain({1, 0.7, 0.3, 0}).fade(0.004, 0)},
                {whoosh(0.9, {1500, 600, 280}, {0.8, 1, 0.4, 0}, 8), 0.8}})
            .reverb(0.7, 0.3));
    // The saw wanders between 70 and 420 Hz, below its 500 Hz high pass, so its overtones are
    // heard far more than its fundamental. The drive acts on the whole mix, so the layers distort
    // one another.
    bank.add("warpLightning.mp3", level::MAGIC,
             layers({{snap(0.07, 3800)},
                     {noise(0.35).highPass(900).lowPass(8000).flutter(130, 1).struck(), 0.9},
                     {saw(0.28, wander(0.28, 90, 70, 420)).highPass(500).struck(), 0.6},
                     {boom(0.9, 70), 0.6, 0.02}})
                 .drive(2)
                 .reverb(0.6, 0.2));
    bank.add("energyBurst.mp3", level::MAGIC,
             layers({{zap(0.4, {1700, 330, 110})},
                     {boom(0.5, 90), 0.7},
                     {shimmer(0.5, {600, 2800}, 26).struck(0.05), 0.5, 0.08}})
                 .reverb(0.7, 0.25));

    // Every partial fits a whole number of cycles into the loop; the pairs beat against each other.
    Signal hum;
    // In the 2 s loop 110 Hz makes 220 cycles and 111 Hz makes 222, so they beat twice and meet
    // the seam in step. A pitch of 110.3 would stop at 220.6 cycles and click. The power law thins
    // the upper partials: 990 Hz gets about a fifth of the gain of 110 Hz.
    for (const double pitch : {110, 111, 165, 221, 330, 333, 660, 664, 990, 996})
        hum.add(sine(2, pitch), std::pow(pitch, -0.7));
    // The tremolo has to close as well: 6 swings a second make 12 in the loop.
    bank.addLoop("auraLoop.mp3", level::DRONE, hum.tremolo(6, 0.3));
}

}  // namespace

// The order of these calls is free while the file names differ. The bank keeps one take for each
// name, and a later one replaces an earlier one.
void addMagic(SoundBank& bank) {
    addFire(bank);
    addPowers(bank);
    addBubble(bank);
    addSpells(bank);
}

}  // namespace forge
