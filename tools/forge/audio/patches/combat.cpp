// Swords, shields, fists and arrows.

#include "audio/patches/materials.h"
#include "audio/patches/soundBank.h"

namespace forge {
namespace {

// The second whoosh follows the first at 2.1 times its centre and about a third of its level: a
// centre of 900 is joined by one of 1890.
Signal swing(double seconds, const Curve& centre) {
    const Curve level{0.25, 1, 0.7, 0.25, 0.06, 0};
    return layers({{whoosh(seconds, centre, level)}, {whoosh(seconds, centre * 2.1, level, 14), 0.35}});
}

// Two rings that are no simple ratio apart keep the clash from sounding like one note: 1130 is
// joined by about 1548, 4 ms later. scrape is the length of the noise in seconds and is
// independent of the ring.
Signal clash(double seconds, double pitch, double scrape) {
    return layers({{snap(0.025, 4200)},
                   {steel(seconds, pitch), 0.9},
                   {steel(seconds * 0.6, pitch * 1.37), 0.6, 0.004},
                   {noise(scrape).bandPass({7000, 3500}, 3).flutter(300, 0.8).struck(), 0.45},
                   {thump(0.07, 190), 0.35}})
        .reverb(0.5, 0.15);
}

// edge sets the bright parts at once: 3000 gives a snap at 3000, noise sweeping from 4500 down to
// 1050, and a squelch at 500. weight is the pitch of the thump beneath. Drive comes after the mix,
// so the layers distort together.
Signal stab(double seconds, double weight, double edge) {
    return layers({{snap(0.02, edge), 0.8},
                   {noise(seconds * 0.6).bandPass({edge * 1.5, edge * 0.35}, 2).struck(), 0.9},
                   {thump(seconds * 0.6, weight), 0.7},
                   {squelch(seconds, edge / 6), 0.5, 0.015}})
        .drive(1.8);
}

// The noise sweeps from 0.6 of slap to 180, so 720 to 180 for a slap of 1200; slap must stay above
// 300 for it to fall.
Signal punch(double seconds, double weight, double slap) {
    return layers({{thump(seconds, weight)},
                   {snap(seconds / 4, slap), 0.9},
                   {noise(seconds * 0.7).bandPass({slap * 0.6, 180}, 1).struck(), 0.9}})
        .drive(2.2);
}

// Lengths are fixed and only the two pitches vary; the thump lies at board / 2.2, near 107 for a
// board of 235.
Signal block(double board, double rim) {
    return layers({{wood(0.17, board)},
                   {thump(0.13, board / 2.2), 0.6},
                   {steel(0.33, rim), 0.55},
                   {snap(0.02, 2800), 0.7}})
        .drive(1.6)
        .reverb(0.3, 0.12);
}

// A blade turning end over end.
Signal spin(double seconds, const Curve& centre, const Curve& turns, const Curve& level) {
    // turns is the rate of the tremolo, which acts on the air and the faint tone together: 13 a
    // second for 0.7 seconds is about nine turns.
    return layers({{whoosh(seconds, centre, level)}, {sine(seconds, centre * 1.6).gain(level).fade(0.01, 0.01), 0.08}})
        .tremolo(turns, 0.9);
}

void addBlows(SoundBank& bank) {
    bank.add("parryMetal1.mp3", level::IMPACT, clash(0.65, 1130, 0.1));
    bank.add("parryMetal2.mp3", level::IMPACT, clash(0.5, 1490, 0.22));
    bank.add("parryMetal3.mp3", level::IMPACT, clash(0.75, 870, 0.06));
    bank.add("parryRock.mp3", level::IMPACT,
             layers({{snap(0.05, 2300)},
                     {steel(0.2, 1750), 0.6},
                     {wood(0.08, 520), 0.8},
                     {thump(0.12, 120), 0.5},
                     {debris(0.3, 22, 2400), 0.5, 0.02}})
                 .drive(2));
    bank.add("stab1.mp3", level::IMPACT, stab(0.22, 115, 3000));
    bank.add("stab2.mp3", level::IMPACT, stab(0.3, 90, 2100));
    bank.add("stab3.mp3", level::IMPACT, stab(0.18, 145, 4100));
    // The squelch begins at 0.07 and runs to 0.57, well past the stab, which is over at 0.3.
    bank.add("gore.mp3", level::IMPACT,
             layers({{stab(0.3, 75, 2500)}, {splinters(0.1, 6, 900), 0.5, 0.02}, {squelch(0.5, 330), 0.9, 0.07}}));
    bank.add("punch1.mp3", level::IMPACT, punch(0.22, 85, 1200));
    bank.add("punch2.mp3", level::IMPACT, punch(0.16, 112, 1900));
    bank.add("swordSmack.mp3", level::IMPACT, layers({{punch(0.13, 140, 1500)}, {steel(0.16, 610), 0.6}}));
    bank.add("hit.mp3", level::IMPACT,
             layers({{punch(0.1, 200, 2400)}, {noise(0.25).bandPass(3200, 1).tremolo(34, 0.9).struck(), 0.5, 0.02}}));
    bank.add("cripple.mp3", level::IMPACT,
             layers({{splinters(0.12, 12, 1100)}, {thump(0.2, 80), 0.6}, {debris(0.2, 30, 1900), 0.8, 0.05}}).drive(3));
}

void addShields(SoundBank& bank) {
    bank.add("shieldBlock1.mp3", level::IMPACT, block(235, 560));
    bank.add("shieldBlock2.mp3", level::IMPACT, block(310, 415));
    // The steel enters at 0.34, long after the blow, while the splinters go on until 0.63.
    bank.add("shieldBreak.mp3", level::IMPACT,
             layers({{block(190, 370)},
                     {debris(0.18, 40, 2200), 0.9},
                     {splinters(0.6, 22, 640), 0.8, 0.03},
                     {steel(0.3, 930), 0.2, 0.34}}));
    bank.add("equipShield.mp3", level::INTERFACE,
             layers({{steel(0.14, 480), 0.7}, {debris(0.1, 9, 3500), 0.4}, {block(280, 720), 1, 0.1}}));
}

void addSwings(SoundBank& bank) {
    bank.add("swhoosh1.mp3", level::SWING, swing(0.24, {900, 2100, 1100, 550}));
    bank.add("swhoosh2.mp3", level::SWING, swing(0.3, {550, 1400, 900, 380}));
    bank.add("swhoosh3.mp3", level::SWING, swing(0.2, {2900, 2200, 1200, 800}));
    bank.add("whoosh1.mp3", level::SWING, whoosh(0.45, {350, 900, 500, 220}));
    bank.add("whoosh2.mp3", level::SWING, whoosh(0.38, {1100, 750, 400, 260}).tremolo(26, 0.35));
    bank.add("whooshQuick.mp3", level::SWING, whoosh(0.17, {600, 2400, 1300}));
    // The string's pitch drops from 215 and settles near 166 while its filter closes from 3800 to
    // 350.
    bank.add("bowShot.mp3", level::GRUNT,
             layers({{wood(0.04, 700), 0.7},
                     {saw(0.3, {215, 172, 168, 166}).lowPass({3800, 900, 350}, 2).struck()},
                     {swing(0.22, {3800, 2900, 1700}), 0.4, 0.02}}));
}

void addThrownSword(SoundBank& bank) {
    bank.add("swordThrow1.mp3", level::SWING, whoosh(0.26, {300, 650, 1700}, {0.15, 0.4, 1, 0}));
    bank.add("swordThrow.mp3", level::SWING,
             layers({{spin(0.7, {1600, 1100, 750}, 13, {1, 0.8, 0.4, 0})}, {steel(0.5, 1900), 0.2}}));
    bank.add("swordWhirl.mp3", level::SWING, spin(0.9, {1200, 1700, 1300}, {17, 21}, {0.8, 1, 0.8, 0.5, 0}));
    // Level, turning rate and centre all climb, so the blade seems to come nearer; the last point
    // of the level ends it at zero.
    bank.add("swordReturn.mp3", level::SWING, spin(0.6, {650, 1000, 1900}, {10, 18}, {0.2, 0.5, 0.8, 1, 0}));
    bank.add("catch.mp3", level::GRUNT, layers({{punch(0.08, 170, 1700)}, {steel(0.35, 2150), 0.35, 0.012}}));
}

}  // namespace

void addCombat(SoundBank& bank) {
    addBlows(bank);
    addShields(bank);
    addSwings(bank);
    addThrownSword(bank);
}

}  // namespace forge
