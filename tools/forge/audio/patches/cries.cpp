// Grunts, screams, roars and laughs.

#include "audio/patches/materials.h"
#include "audio/patches/soundBank.h"
#include "audio/voice/throat.h"

namespace forge {
namespace {

// Cries give their melody as multiples of pitch, so one recipe fits each throat: a melody starting
// at 1.5 begins at 225 for MAN and at 720 for GNOME. Formants are relative in the same way, with
// MAN at 1.
constexpr Throat MAN{.pitch = 150, .formants = 1, .rasp = 0.35, .breath = 0.2};
constexpr Throat YOUTH{.pitch = 182, .formants = 1.07, .rasp = 0.22, .breath = 0.16};
constexpr Throat VETERAN{.pitch = 126, .formants = 0.94, .rasp = 0.5, .breath = 0.25};
constexpr Throat BRUTE{.pitch = 108, .formants = 0.86, .rasp = 0.75, .breath = 0.3};
constexpr Throat VALKYRIE{.pitch = 320, .formants = 1.19, .rasp = 0.14, .breath = 0.2};
constexpr Throat GNOME{.pitch = 480, .formants = 1.5, .rasp = 0.2, .breath = 0.1};
constexpr Throat BEAR{.pitch = 66, .formants = 0.6, .rasp = 1, .breath = 0.4};
constexpr Throat SORCERER{.pitch = 128, .formants = 0.9, .rasp = 0.4, .breath = 0.3};

// Pitch rises to 1.35 and drops below where it began, with the level already at 0.8 on the first
// point, so the shout bursts out.
Signal lunge(const Throat& throat, double seconds, std::string_view vowels) {
    return utter(throat, {seconds, vowels, {1.05, 1.35, 1.2, 0.85}, {0.8, 1, 0.9, 0.4, 0}, 0.035});
}

Signal pain(const Throat& throat, double seconds, std::string_view vowels) {
    // Starts high and loud and sinks: 225 to 105 for MAN.
    return utter(throat, {seconds, vowels, {1.5, 1.6, 1.2, 0.9, 0.7}, {1, 1, 0.7, 0.3, 0}});
}

Signal death(const Throat& throat, double seconds, std::string_view vowels, const Curve& melody) {
    const Signal voice = utter(throat, {seconds, vowels, melody, {0.9, 1, 0.9, 0.7, 0.35, 0}, 0, 0.02});
    // Starts at four fifths of the cry and lasts 0.25 seconds whatever the cry's length: after one
    // of 0.75 it runs from 0.6 to 0.85 and outlasts the voice, while in one of 1.3 it ends almost
    // with it.
    const Signal lastBreath = utter(throat, {.seconds = 0.25, .vowels = "Uu", .level = {0, 1, 0}, .aspiration = 1});
    return layers({{voice.flutter(30, 0.3)}, {lastBreath, 0.12, seconds * 0.8}}).reverb(0.5, 0.12);
}

// The scream sinks and dulls as the distance grows.
Signal fall(const Throat& throat, double seconds, std::string_view vowels) {
    const Curve melody{1.7, 2.35, 2.3, 2.15, 2, 1.8, 1.6, 1.4};
    // The filter comes before the reverb, so the echoes dull with the voice.
    return utter(throat, {seconds, vowels, melody, {0.8, 1, 0.75, 0.45, 0.25, 0.1, 0}, 0, 0.025})
        .lowPass({9000, 4500, 1200})
        .reverb(0.8, 0.22);
}

Signal rage(double seconds, std::string_view vowels, const Curve& melody) {
    // Both throats get the same cry, so BEAR stays at 66/108 of BRUTE's pitch, about 0.61, and the
    // two fuse into one voice.
    const Cry cry{seconds, vowels, melody, {0.5, 0.9, 1, 1, 0.8, 0}, 0, 0.015};
    return layers({{utter(BRUTE, cry)}, {utter(BEAR, cry), 0.4}}).reverb(0.5, 0.15);
}

// Screams with a gasp between them.
Signal burning(const Throat& throat, std::string_view first, std::string_view second, double loop) {
    // Lengths and starts are shares of the loop: at 1.8 seconds the first scream ends at 0.9, the
    // gasp runs from 0.97 to 1.26 and the second scream from 1.31 to 1.73, leaving a short gap
    // before the repeat.
    const Curve level{0.5, 1, 1, 0.9, 0.8, 0};
    return layers({{utter(throat, {loop * 0.5, first, {1.9, 2.7, 2.5, 2.8, 2}, level, 0.04, 0.05})},
                   {utter(throat, {loop * 0.16, "Aa", {2.3, 2.9, 2.2}, level, 0.04}), 0.9, loop * 0.54},
                   {utter(throat, {loop * 0.23, second, {2.4, 3, 2.6, 1.8}, level, 0.04, 0.04}), 1, loop * 0.73}})
        .wrapped(loop);
}

// One syllable for each of `pitches`; the last is drawn out.
Signal laugh(const Throat& throat, std::string_view vowels, double pace, const std::vector<double>& pitches) {
    Dice dice(pitches.size());
    Signal result;
    double at = 0;
    // Must stay a reference: the last syllable is known by its address, not its value, since a
    // pitch such as 1.5 may both open and close a laugh.
    for (const double& pitch : pitches) {
        const double seconds = pace * (&pitch == &pitches.back() ? 2.2 : dice.between(0.85, 1.05));
        const Cry syllable{seconds, vowels, Curve{1, 1.1, 0.95, 0.8} * pitch, {0.4, 1, 0.9, 0.4, 0}, pace * 0.3};
        // The pitch serves as the gain too, so higher syllables are louder.
        result.add(utter(throat, syllable), pitch, at);
        // A pause of a tenth of the pace: at 0.19, syllables of about 0.16 to 0.20 are 0.019
        // apart, and the last lasts 0.418.
        at += seconds + pace * 0.1;
    }
    return result;
}

void addMen(SoundBank& bank) {
    bank.add("lunge1.mp3", level::GRUNT, lunge(MAN, 0.22, "UaU"));
    bank.add("lunge2.mp3", level::GRUNT, lunge(YOUTH, 0.26, "iAa"));
    bank.add("lunge3.mp3", level::GRUNT, lunge(VETERAN, 0.18, "oU"));
    bank.add("pain1.mp3", level::GRUNT, pain(MAN, 0.24, "Ur"));
    bank.add("pain2.mp3", level::GRUNT, pain(YOUTH, 0.3, "Aau"));
    bank.add("pain3.mp3", level::GRUNT, pain(VETERAN, 0.2, "ou"));
    bank.add("death1.mp3", level::SCREAM, death(MAN, 0.75, "aaUr", {1.6, 2, 1.7, 1.2, 0.6}));
    bank.add("death2.mp3", level::SCREAM, death(YOUTH, 0.6, "eAaU", {2.1, 1.9, 1.3, 0.7}));
    bank.add("death3.mp3", level::SCREAM, death(VETERAN, 0.9, "uoaou", {1.2, 1.8, 1.4, 1.45, 0.9, 0.55}));
    bank.add("falling.mp3", level::SCREAM, fall(MAN, 1.7, "aaaU"));
    bank.add("falling2.mp3", level::SCREAM, fall(YOUTH, 1.5, "aAeii"));
    bank.add("falling3.mp3", level::SCREAM, fall(VETERAN, 1.6, "uoaoou"));
    bank.addLoop("onFireScream1.mp3", level::SWING, burning(MAN, "aAa", "au", 1.8));
    bank.addLoop("onFireScream2.mp3", level::SWING, burning(YOUTH, "eaAi", "oa", 1.5));
    // The reverb goes over the whole laugh, so its tail bridges the syllables.
    bank.add("laught1.mp3", level::SCREAM, laugh(SORCERER, "aaU", 0.19, {1.2, 1.6, 1.45, 1.3, 1.15, 1}).reverb(1, 0.3));
    bank.add("laught2.mp3", level::SCREAM,
             laugh(SORCERER, "eA", 0.135, {1.5, 1.6, 1.8, 2.1, 2, 1.8, 1.6, 1.5}).reverb(1, 0.3));
}

void addBrutes(SoundBank& bank) {
    bank.add("lungeHeavy1.mp3", level::SCREAM, lunge(BRUTE, 0.34, "raaU"));
    // Speed moves pitch, formants and length together, as if the throat changed size: 0.27 seconds
    // at 0.92 become about 0.29.
    bank.add("lungeHeavy2.mp3", level::SCREAM, lunge(BRUTE, 0.27, "uoU").speed(0.92));
    bank.add("lungeHeavy3.mp3", level::SCREAM, lunge(BRUTE, 0.42, "ieAar").speed(1.12));
    bank.add("angryScream1.mp3", level::SCREAM, rage(0.95, "raaaU", {1.1, 1.8, 2, 2.05, 1.5}));
    bank.add("angryScream2.mp3", level::SCREAM, rage(0.8, "ieAAar", {1.6, 2.3, 2, 2.2, 1.3}));
    bank.add("fallingHeavy1.mp3", level::SCREAM, fall(BRUTE, 1.7, "oaaoo"));
}

void addValkyrie(SoundBank& bank) {
    bank.add("lungeFemale1.mp3", level::GRUNT, lunge(VALKYRIE, 0.2, "Ua"));
    bank.add("lungeFemale2.mp3", level::GRUNT, lunge(VALKYRIE, 0.26, "ieAa").speed(1.06));
    bank.add("painFemale1.mp3", level::GRUNT, pain(VALKYRIE, 0.24, "aU"));
    bank.add("painFemale2.mp3", level::GRUNT, pain(VALKYRIE, 0.18, "er").speed(0.92));
    bank.add("deathFemale.mp3", level::SCREAM, death(VALKYRIE, 0.85, "AaaU", {1.6, 1.95, 1.7, 1.2, 0.7}));
    bank.add("fallingFemale.mp3", level::SCREAM, fall(VALKYRIE, 1.6, "AaaU"));
}

void addGnome(SoundBank& bank) {
    bank.add("painGnome1.mp3", level::GRUNT, pain(GNOME, 0.15, "ie"));
    // Calls utter itself, as pain ends far below its start, while this climbs from 480 to 912 and
    // ends above where it began.
    bank.add("painGnome2.mp3", level::GRUNT, utter(GNOME, {0.2, "oei", {1, 1.7, 1.9, 1.3}}));
    bank.add("deathGnome1.mp3", level::SCREAM, death(GNOME, 0.65, "ieAou", {1.4, 2, 1.5, 1.6, 0.6}));
    bank.add("fallingGnome1.mp3", level::SCREAM, fall(GNOME, 1.3, "uAeii").speed(0.9));
    bank.add("laughtGnome1.mp3", level::GRUNT, laugh(GNOME, "ei", 0.1, {1.1, 1.4, 1.3, 1.25, 1.15, 1.05, 1, 1.3}));
    bank.add("laughtGnome2.mp3", level::GRUNT, laugh(GNOME, "iAA", 0.13, {0.8, 0.95, 1.3, 1.15, 1, 0.85}));
    bank.add("laughtShortGnome1.mp3", level::GRUNT, laugh(GNOME, "ii", 0.085, {1.3, 1.45, 1.6}));
    bank.add("laughtShortGnome2.mp3", level::GRUNT, laugh(GNOME, "eA", 0.11, {1.15, 0.95}));
}

void addBear(SoundBank& bank) {
    bank.add("painDeep.mp3", level::SCREAM, pain(BEAR, 0.4, "aUo"));
    bank.add("deathHeavy.mp3", level::SCREAM, death(BEAR, 1.3, "UaaUou", {1.3, 1.9, 1.6, 1.1, 0.8, 0.5}));
    bank.add("fallingBear.mp3", level::SCREAM, fall(BEAR, 1.8, "UAaao"));
    // Zero at both ends, so the roars and the breath join without a jump.
    const Curve swell{0, 0.8, 1, 0.7, 0.9, 0};
    // Roar to 1.3, breath to 1.7, second roar to 2.55: together they nearly fill the loop of 2.6,
    // and a change of one length moves the starts after it.
    bank.addLoop("bearSound.mp3", level::DRONE,
                 layers({{utter(BEAR, {1.3, "roUao", {0.7, 1, 0.85, 1.1, 0.7}, swell}).tremolo({21, 27, 19}, 0.6)},
                         {utter(BEAR, {0.4, "Ae", 1, swell, 1}), 0.25, 1.3},
                         {utter(BEAR, {0.85, "oUru", {0.8, 0.9, 0.6}, swell}).tremolo(18, 0.7), 0.8, 1.7}})
                     .wrapped(2.6));
}

}  // namespace

void addCries(SoundBank& bank) {
    addMen(bank);
    addBrutes(bank);
    addValkyrie(bank);
    addGnome(bank);
    addBear(bank);
}

}  // namespace forge
