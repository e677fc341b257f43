// Buttons, pickups and the stings that mark the great moments.

#include "audio/music/instruments.h"
#include "audio/patches/materials.h"
#include "audio/patches/soundBank.h"

namespace forge {
namespace {

Signal chimes(const std::vector<int>& notes, double gap, double seconds) {
    return sequence(notes, gap, [=](double pitch) { return chime(seconds, pitch); });
}

Signal blips(const std::vector<int>& notes, double gap, double seconds) {
    return sequence(notes, gap, [=](double pitch) { return pulse(seconds, pitch, 0.3).lowPass(4500).struck(0.002); });
}

// A gap of 0 starts all the notes together, which turns the sequence into a chord.
Signal chord(std::string_view instrument, const std::vector<int>& notes, double seconds) {
    return sequence(notes, 0, [=](double pitch) { return findInstrument(instrument).play(pitch, seconds); });
}

// The low pass comes before the reverb, so the tail is as dark as the blow itself. Brightness is
// the cutoff that sets the loud intro at 9000 apart from the quiet one at 1300.
Signal titleBoom(double seconds, double brightness) {
    return layers({{boom(seconds, 46)},
                   {ring(seconds, hertz(38), {1, 2, 2.41, 3.02, 4.23, 5.4, 6.9, 8.7, 11.3}), 0.5},
                   {chord("brass", {38, 45, 50, 57}, seconds * 0.7).struck(0.01), 0.8},
                   {noise(seconds * 0.8).bandPass({6000, 3000}, 0.8).struck(), 0.15}})
        .lowPass(brightness)
        .reverb(2, 0.35);
}

// In D, like the boom and the organ that sound with it.
Signal fanfare() {
    // The entries sit on a grid of 0.14 s: 0, 1, 2, 3, 6 and 7 units. Short chords last 0.11 s and
    // leave a small gap; the fourth holds through three units. The chimes start with the last
    // chord, at 0.98 s, so both offsets must move together.
    return layers({{chord("brass", {57, 62}, 0.11), 0.7},
                   {chord("brass", {62, 66}, 0.11), 0.7, 0.14},
                   {chord("brass", {66, 69}, 0.11), 0.7, 0.28},
                   {chord("brass", {66, 69, 74}, 0.36), 0.9, 0.42},
                   {chord("brass", {69, 76}, 0.11), 0.8, 0.84},
                   {chord("brass", {62, 69, 74, 78}, 1.1), 1, 0.98},
                   {chimes({86, 90, 93, 98}, 0.07, 1), 0.35, 0.98}})
        .reverb(1.5, 0.3);
}

}  // namespace

void addInterface(SoundBank& bank) {
    bank.add("click1.mp3", level::CLICK, layers({{wood(0.045, 950)}, {sine(0.06, {620, 480}).struck(), 0.7}}));
    bank.add("chime.mp3", level::INTERFACE, chimes({81, 88, 93}, 0.07, 0.7).reverb(0.7, 0.2));
    // The two pulses are 8 Hz apart, so they grate against each other. The second buzz is the same
    // signal slowed to 0.8, which makes it 0.15 s long; it starts at 0.15 s, just after the first
    // has ended at 0.12 s.
    const Signal buzz = pulse(0.12, 139, 0.35).add(pulse(0.12, 147)).lowPass(1700).fade(0.004, 0.02);
    bank.add("error.mp3", level::INTERFACE, layers({{buzz}, {buzz.speed(0.8), 1, 0.15}}));
    // Six blips 0.055 s apart take 0.33 s, so the chimes and the sparkle come in exactly where a
    // seventh blip would. Changing the gap or the number of notes means changing both offsets.
    bank.add("upgrade.mp3", level::INTERFACE,
             layers({{blips({62, 66, 69, 74, 78, 81}, 0.055, 0.16), 0.8},
                     {chimes({86, 90, 93}, 0.02, 0.8), 1, 0.33},
                     {sparkle(0.5, 10, 4200), 0.25, 0.33}})
                 .reverb(0.8, 0.25));
    bank.add("whooshUI.mp3", level::SWING, whoosh(0.42, {450, 1300, 3000}, {0.1, 0.5, 1, 0.4, 0}, 1.6));
    bank.add("pickup.mp3", level::SMALL, layers({{blips({81}, 0, 0.06), 0.7}, {chime(0.17, hertz(88)), 1, 0.035}}));
    bank.add("pickupHeart.mp3", level::INTERFACE,
             layers({{thump(0.13, 95), 0.6}, {chimes({69, 74, 78, 81}, 0.06, 0.45)}}).reverb(0.5, 0.2));

    bank.add("intro.mp3", level::FANFARE, titleBoom(3.2, 9000));
    bank.add("introQuiet.mp3", level::MAGIC, titleBoom(2.4, 1300));
    // The gain is applied to organ and whoosh together and before the reverb, so the dry sound
    // closes to silence while the hall still rings.
    bank.add("organWhoosh.mp3", level::MAGIC,
             layers({{chord("organ", {38, 50, 57, 62, 66, 69, 74}, 2.6).lowPass({500, 5000, 6000, 1500})},
                     {whoosh(2, {300, 1500, 4000}), 0.3}})
                 .gain({0.15, 0.7, 1, 0.7, 0})
                 .reverb(1.6, 0.4));
    bank.add("sacrificeComplete.mp3", level::BLAST, fanfare());
}

}  // namespace forge
