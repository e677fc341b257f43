// Wings, beaks, bones and slime.

#include "audio/patches/materials.h"
#include "audio/patches/soundBank.h"
#include "audio/voice/throat.h"

namespace forge {
namespace {

// The air's centre falls from 1.4 to 0.5 of pitch, 1092 to 390 for a pitch of 780, with fluttering
// noise at six times pitch above it.
Signal wingbeat(double seconds, double pitch) {
    return layers({{whoosh(seconds, Curve{1.4, 1, 0.5} * pitch, {0.2, 1, 0.35, 0.1, 0}, 1.2)},
                   {noise(seconds).bandPass(pitch * 6, 1).flutter(140, 0.9).gain({0, 1, 0.3, 0}), 0.2}});
}

// Tone and noise follow the same pitch curve, but only the tone has the vibrato, whose rate is
// rattle. The gain starts at 0.7, so the 4 ms fade is needed to avoid a click; the end is already
// at zero.
Signal screech(double seconds, const Curve& pitch, double rattle) {
    return layers({{fm(seconds, vibrato(seconds, pitch, rattle, 0.03), 1, 0.9).flutter(220, 0.6)},
                   {noise(seconds).bandPass(pitch, 9), 0.6}})
        .gain({0.7, 1, 0.9, 0.6, 0.3, 0})
        .fade(0.004, 0);
}

// A heap of jelly that quivers.
Signal wobble(double seconds, const Curve& pitch, double rate) {
    // The filter follows the quivering pitch at 3.5 times its value, so the colour stays the same
    // while the pitch moves.
    const Curve quiver = vibrato(seconds, pitch, rate, 0.2);
    return saw(seconds, quiver).lowPass(quiver * 3.5, 5);
}

// Starts are shares of the loop, so the rhythm scales with it: in a loop of 1 second the squelches
// run from 0 to 0.42 and from 0.5 to 0.96. The bubbles keep their own short lengths.
Signal ooze(double loop, double pitch) {
    return layers({{squelch(loop * 0.42, pitch).fade(0.04, 0)},
                   {bubble(0.09, pitch * 0.5), 0.5, loop * 0.2},
                   {squelch(loop * 0.46, pitch * 0.8).fade(0.06, 0), 0.8, loop * 0.5},
                   {bubble(0.07, pitch * 0.7), 0.4, loop * 0.78}})
        .wrapped(loop);
}

void addFliers(SoundBank& bank) {
    // Six beats 0.15 seconds apart make the loop of 0.9; a change of the count or the pace must
    // change the length given to wrapped too.
    bank.addLoop("batFlap1.mp3", level::AMBIENCE, sequence({76, 73, 77, 72, 75, 74}, 0.15, [](double pitch) {
                                                      return wingbeat(0.11, pitch);
                                                  }).wrapped(0.9));
    bank.addLoop("flapping.mp3", level::SWING,
                 sequence({63, 61, 62}, 0.5, [](double pitch) { return wingbeat(0.42, pitch); }).wrapped(1.5));
    bank.add("birdFlap.mp3", level::DRONE, wingbeat(0.17, 780));
    // A short chirp ends at 0.07, and the main screech follows after a gap of 0.02.
    bank.add("batPreAttack.mp3", level::SWING,
             layers({{screech(0.07, {3000, 3900}, 70), 0.7}, {screech(0.25, {3200, 4200, 3700, 2800}, 55), 1, 0.09}}));
    bank.add("eagleCall.mp3", level::SCREAM,
             layers({{screech(0.1, {1700, 2600}, 60), 0.7}, {screech(1, {2700, 2750, 2500, 2200, 1750}, 43), 1, 0.1}})
                 .echo(0.27, 0.2)
                 .reverb(1, 0.25));
    const Throat bird{.pitch = 620, .formants = 1.75, .rasp = 0.8};
    bank.add("birdDie.mp3", level::SCREAM,
             layers({{utter(bird, {0.11, "eA", {1, 1.4}})}, {utter(bird, {0.32, "Aao", {1.5, 1.3, 0.7}}), 1, 0.12}}));
}

void addSkeleton(SoundBank& bank) {
    bank.add("boneRattle.mp3", level::GRUNT, splinters(0.85, 26, 1050).tremolo(9, 0.5).reverb(0.4, 0.15));
    // The thump and the second burst of splinters share the start 0.24, so they land as one blow.
    bank.add("skeletonDie.mp3", level::IMPACT,
             layers({{wood(0.09, 480)},
                     {splinters(0.3, 11, 900), 0.8, 0.03},
                     {thump(0.12, 110), 0.4, 0.24},
                     {splinters(0.4, 14, 680), 0.9, 0.24}}));
    bank.add("shatter.mp3", level::IMPACT,
             layers({{snap(0.09, 2600)},
                     {thump(0.16, 105), 0.7},
                     {splinters(0.55, 38, 1400), 0.9},
                     {debris(0.5, 60, 3800), 0.5}})
                 .drive(1.8));
    const Throat ghost{.pitch = 85, .formants = 0.8, .rasp = 0.5, .breath = 1.2};
    // Reversed, the splinters gather instead of scattering; the wood strikes at 0.92, just after
    // they end at 0.85.
    bank.add("skeletonReanimate.mp3", level::GRUNT,
             layers({{splinters(0.85, 28, 850).reversed()},
                     {utter(ghost, {1, "uoa", {0.8, 1, 1.5}, {0.2, 0.6, 1, 0}}), 0.4},
                     {wood(0.08, 600), 0.9, 0.92}})
                 .reverb(0.6, 0.2));
}

void addSlime(SoundBank& bank) {
    bank.addLoop("slimeMove.mp3", level::STEPS, ooze(1, 520));
    bank.addLoop("slimeBigMove.mp3", level::AMBIENCE, ooze(1.6, 210));
    bank.add("slimeHit.mp3", level::GRUNT,
             layers({{squelch(0.24, 560)}, {wobble(0.18, {330, 170}, 24).struck(), 0.6}, {snap(0.015, 1800), 0.5}}));
    bank.add("slimeDeath.mp3", level::IMPACT,
             layers({{bubble(0.07, 190)},
                     {snap(0.12, 1500), 0.8},
                     {squelch(0.6, 400), 1, 0.02},
                     {wobble(0.4, {240, 70}, 15).struck(), 0.6}}));
    // The gain opens at 0.4, so the start is faded in; the squelch plays backwards beneath the
    // rising pitch.
    bank.add("slimeBlink.mp3", level::GRUNT,
             layers({{wobble(0.7, {85, 130, 290}, 13).gain({0.4, 0.7, 1, 1, 0})}, {squelch(0.6, 380).reversed(), 0.5}})
                 .fade(0.01, 0));
    bank.add("spit.mp3", level::GRUNT,
             layers({{bubble(0.05, 300), 0.8},
                     {noise(0.16).bandPass({4200, 1500}, 2).struck(0.006), 1, 0.01},
                     {squelch(0.16, 900), 0.6, 0.04}}));
}

}  // namespace

void addCreatures(SoundBank& bank) {
    addFliers(bank);
    addSkeleton(bank);
    addSlime(bank);
}

}  // namespace forge
