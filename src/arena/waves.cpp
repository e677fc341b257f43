// The campaign. Each block of ten starts gently, since runs begin there, teaches a kind or two, and ends in a boss.
// docs/balance.md tells how hard each block is, and how to measure a change.

#include "arena/waves.h"

#include "arena/waveNotation.h"

namespace zelkor {

using namespace waveNotation;

// clang-format off
namespace {

// What the cakes hide. No cake lies on the face, where a waiting hero would eat it before he had seen it.
const WaveEntry SLIME_PARTY = {
    burst(slime(-70, -70), slime(70, -70), slime(-70, 70), slime(70, 70), slime(0, 110))};
// For the cake of level 27, which belongs to one of that level's two groups, so a run can pass the
// level without meeting it. Four fanatics stand 110 from the centre on the four sides, with an
// archer between two of them. The cake lies at (-70, 30), so the fanatic at (-110, 0) is only 50
// away from it, while the one at (110, 0) is over 180 away. The cake keeps this wave's address and
// not a copy, so the wave has to outlive the table entry that names it; a temporary would be gone
// before the cake ends.
const WaveEntry ZEALOT_PARTY = {
    burst(fanatic(-110, 0), fanatic(110, 0), fanatic(0, 110), fanatic(0, -110), archer(80, 80))};
// For the cake of level 46, in one of that level's two groups. The bats take the corners of a box
// 180 wide and 120 high, each about 108 from the centre, with a swordsman below and an archer
// above. The cake lies to the right, at (70, 20), which puts the bat at (90, 60) some 45 away and
// the two on the left about 165 or more. The six share one burst, and none has a delay of its own.
// Another creature belongs inside that `burst`: a second one beside it would be an alternative, as
// one group of an entry is picked.
const WaveEntry BAT_PARTY = {
    burst(bat(-90, -60), bat(90, -60), bat(-90, 60), bat(90, 60), soldier2(0, 110), archer(0, -120))};
// For the cake of level 56, in one of that level's two groups. The cake lies at (0, -75), so the
// fanatic at (0, -120) is the nearest, 45 away, and the berserker on the far side is the last to
// arrive, 185 away. The three shielded soldiers form a triangle between them. `shield()` answers a
// changed copy and leaves the bare `soldier` as it was, so each of them has to ask for it; a
// soldier written without the word keeps whatever its kind prescribes, as the berserker and the
// fanatic do here.
const WaveEntry BOUNCERS = {
    burst(berserker(0, 110), soldier(-90, -50).shield(), soldier(90, -50).shield(), soldier(0, 60).shield(),
          fanatic(0, -120))};
// For the cake of level 76, in one of that level's two groups; the other group has a golem too, so
// the level brings one either way. Three creatures come at once, the golem below and a red slime
// on each side. From the cake at (-70, -30) the left slime is only about 32 away, and the golem
// almost 150. The last slime waits 6000 ms and then comes from above, the side that the first
// three leave open. Its `after` stands in for the random part of its delay alone, so changing the
// others' timing doesn't move it.
const WaveEntry STONE_GUEST = {
    burst(golem(0, 100), redSlime(-100, -40), redSlime(100, -40), redSlime(0, -120).after(6000))};
// For the cake of level 95, which is the whole of that level's only group, so a change here is
// felt by each run that gets there. It comes in three steps: a berserker, a wizard and two bats at
// once, a second berserker after 8 seconds and an elite swordsman after 12. The berserkers face
// each other at -110 and 110, but 8 seconds apart. The swordsman appears at (0, 110), 40 below the
// cake at (0, 70). `shield()` and `after()` set different fields, so their order doesn't matter; a
// repeated word would replace the earlier value.
const WaveEntry LAST_SUPPER = {
    burst(berserker(-110, 0), wizard(0, -120), bat(-60, 60), bat(60, 60),
          berserker(110, 0).after(8000), soldier3(0, 110).shield().after(12000))};

}  // namespace

// A level is a list of groups, of which one is picked. A group's second line is mostly its second rank.
const WaveTable g_waves = {
    // FIRST BLOOD. One thing at a time: the sword, the leap, the arrow and the shield.
    /*  1 */ {burst(soldier(0, -120).says(DIE, 100))},
    /*  2 */ {trickle(slime(6, -90)),
              trickle(slime(-6, -70))},
    /*  3 */ {burst(soldier(40, 0), slime(0, 60)),
              burst(slime(0, 0), soldier(-40, 0))},
    /*  4 */ {burst(slime(-70, 20).waits(1000), soldier(70, -20).waits(1000)),
              burst(soldier(40, 70).waits(1000), slime(-40, -70).waits(1000))},
    /*  5 */ {burst(soldier(40, 0), slime(0, 60)),
              burst(slime(0, 0), slime(-40, 0), slime(0, 100)),
              burst(slime(0, 40), slime(40, 0), slime(100, 0))},
    /*  6 */ {over(100, archer)},
    /*  7 */ {burst(soldier(40, 20), archer(20, 20)),
              burst(slime(0, 20), archer(0, 0)),
              burst(slime(0, -20), archer(0, 20)),
              burst(fanatic(0, -20), archer(0, 20))},
    // Bunched up near the rim, for the push or the freeze that has just been bought.
    /*  8 */ {burst(soldier(-24, -128).waits(2000), soldier(0, -134).waits(2000), soldier(24, -128).waits(2000)),
              burst(soldier(116, -22).waits(2000), soldier(124, 2).waits(2000), slime(112, 26)),
              burst(soldier(-116, -22).waits(2000), fanatic(-124, 2), slime(-112, 26))},
    // A shield to practise on, and to wear against the boss.
    /*  9 */ {burst(soldier(0, 60).shield(), slime(-80, -40).after(3000)),
              burst(soldier(60, 0).shield(), fanatic(-100, 40).after(4000))},
    /* 10 */ {burst(blueSoldier(0, 30).waits(1500))},

    // THE OOZE. Slimes in growing puddles, the first skeletons, and the first cake and chest.
    /* 11 */ {trickle(slime(-60, 40), slime(60, 40), soldier(0, 90), archer(0, -120)),
              trickle(soldier(-70, 20), slime(70, 20), slime(0, 100), archer(0, -120))},
    /* 12 */ {burst(soldier(-30, 70).shield(), soldier(30, 70), archer(0, 115)),
              burst(fanatic(-110, 0), fanatic(110, 0), slime(0, 80), archer(0, -130).after(2500)),
              burst(slime(-40, 50), slime(0, 70), slime(40, 50), archer(0, -130).after(2500))},
    // It keeps getting up. It starts near the rim, where the answer is easy to stumble on.
    /* 13 */ {burst(skeleton(0, 138).waits(4000)),
              burst(skeleton(138, 0).waits(4000))},
    /* 14 */ {burst(soldier(0, 50).shield(), archer(0, 100), slime(-90, -30).after(3000), slime(90, -30).after(3000),
                    fanatic(0, -125).after(6000)),
              burst(soldier(-100, 0), soldier(100, 0).shield(), archer(0, 110).after(4000),
                    fanatic(0, -120).after(4000))},
    /* 15 */ {burst(cake(0, 70).hides(&SLIME_PARTY))},
    /* 16 */ {burst(skeleton(-125, 40), soldier(60, 60).shield(), slime(90, -30), slime(100, 10)),
              burst(archer(-90, 70), archer(90, 70), soldier(0, 40), fanatic(0, -130).after(4000)),
              trickle(fanatic, soldier.shield(), fanatic, slime, archer)},
    /* 17 */ {burst(treasureChest(0, 0), soldier(0, 70).shield().key(), soldier(-50, 50), soldier(50, 50)),
              burst(treasureChest(0, 20), archer(0, 120).key(), slime(-40, 70), slime(40, 70), soldier(0, 80),
                    fanatic(0, -125).after(4000))},
    /* 18 */ {burst(treasureChest(0, 0), soldier(-110, -20), soldier(-110, 20).shield(), archer(-135, 0).key(),
                    fanatic(120, -20).after(5000), fanatic(120, 20).after(5000)),
              burst(skeleton(0, 130), archer(-100, -60), archer(100, -60),
                    soldier(-60, 80).shield().after(5000), soldier(60, 80).after(5000))},
    // The boss's brood: a ring, or a tide.
    /* 19 */ {burst(slime(0, -110), slime(95, -55), slime(95, 55), slime(0, 110), slime(-95, 55), slime(-95, -55),
                    soldier(0, 0).shield().after(5000)),
              over(7000, slime(-120, 0), slime(-90, 70), slime(-30, 110), soldier(0, 60).shield(), slime(30, 110),
                         slime(90, 70), slime(120, 0), archer(0, -120))},
    /* 20 */ {burst(bigSlime(0, 40))},

    // THE PILGRIMAGE. Fanatics come in processions, with veterans to lead them and a gnome to rob the dead.
    /* 21 */ {trickle(fanatic(-40, 100), fanatic(40, 100), soldier(0, 60).shield()),
              trickle(fanatic(-120, 0), slime(0, 80), fanatic(120, 0), slime(0, -120))},
    /* 22 */ {burst(soldier2(0, 50).waits(1000)),
              burst(soldier2(0, 60).waits(1000), slime(-90, 0).after(4000), slime(90, 0).after(4000))},
    /* 23 */ {over(6000, fanatic(0, 130), fanatic(0, 130), fanatic(0, 130), fanatic(0, 130), archer(0, 130)),
              burst(soldier2(0, 70), archer(-60, 100), archer(60, 100), slime(0, -120).after(4000)),
              burst(skeleton(-130, 0), skeleton(130, 0), fanatic(0, 110).after(3000))},
    /* 24 */ {burst(slime(-50, 50), slime(50, 50), soldier(0, 80), lootGnome(0, -110).after(4000)),
              burst(fanatic(-80, 60), fanatic(80, 60), lootGnome(0, 110).after(4000))},
    // A column that one breath of fire sets alight, or that a bubble wades through.
    /* 25 */ {burst(soldier(-14, 50).waits(2500), soldier(14, 50).waits(2500), soldier(-14, 78).waits(2500),
                    soldier(14, 78).waits(2500), skeleton(0, 104).waits(2500), archer(0, 130)),
              burst(soldier(60, -14).waits(2500), soldier(60, 14).waits(2500), skeleton(88, -14).waits(2500),
                    skeleton(88, 14).waits(2500), soldier(116, 0).shield().waits(2500))},
    /* 26 */ {burst(soldier2(0, 60), fanatic(-40, 90), fanatic(40, 90),
                    fanatic(-100, -70).after(5000), fanatic(100, -70).after(5000)),
              burst(archer(-120, 0), archer(120, 0), soldier(0, 50).shield(),
                    slime(-40, 100).after(4000), slime(0, 110).after(4000), slime(40, 100).after(4000))},
    /* 27 */ {burst(cake(-70, 30).hides(&ZEALOT_PARTY)),
              burst(treasureChest(0, 0), soldier2(0, 90).key(), fanatic(-90, 40), fanatic(90, 40), archer(0, -125))},
    /* 28 */ {burst(soldier2(-90, 30), soldier2(90, 30), archer(0, 120), slime(0, -120).after(5000)),
              trickle(soldier.shield(), skeleton, fanatic, slime, archer, slime)},
    /* 29 */ {burst(fanatic(-60, 90), fanatic(-20, 105), fanatic(20, 105), fanatic(60, 90),
                    soldier2(0, -120).after(6000), soldier(-50, -110).shield().after(6000)),
              over(9000, fanatic(-130, 0), fanatic(130, 0), fanatic(0, 130), fanatic(0, -130),
                         soldier(-90, 90).shield(), fanatic(90, -90), soldier2(90, 90))},
    /* 30 */ {burst(bossFanatic(0, 60), fanatic(-50, 90), fanatic(50, 90),
                    fanatic(-120, -40).after(12000), fanatic(120, -40).after(20000))},

    // THE SHOOTING GALLERY. Archers behind a screen of swords, and red slimes to keep the hero from standing still.
    /* 31 */ {burst(archer(-70, 80), archer(70, 80), soldier(0, 50).shield(), fanatic(0, -120).after(5000)),
              trickle(archer(0, 120), soldier(-50, 60).shield(), slime(50, 60), slime(90, 0), fanatic(0, -120))},
    /* 32 */ {burst(redSlime(0, 60), redSlime(0, -120).after(4000), fanatic(-100, -60).after(5000)),
              burst(redSlime(0, 70), slime(-40, 60), slime(40, 60), fanatic(-100, -60).after(5000),
                    fanatic(100, -60).after(5000), fanatic(0, -120).after(7000))},
    /* 33 */ {burst(soldier(-30, 60).shield(), soldier(30, 60), archer(-40, 110), archer(40, 110),
                    fanatic(0, -130).after(6000), fanatic(-110, -60).after(8000)),
              burst(treasureChest(0, 0), redSlime(-100, 0), redSlime(100, 0), archer(0, 120).key(),
                    soldier2(0, -120).after(5000)),
              trickle(soldier2, archer, skeleton, slime, archer, fanatic)},
    // A breather, with game on the wing.
    /* 34 */ {burst(flappy.after(2500), slime(-60, 60), slime(60, 60), redSlime(0, 100), soldier(0, -110).after(3000)),
              burst(flappy.after(2500), soldier(0, 70).shield(), fanatic(-90, 30), fanatic(90, 30),
                    fanatic(0, -110).after(4000))},
    // A shield comes first; then all that the reflektor answers, and much loot for the magnet.
    /* 35 */ {burst(soldier(0, 20).shield(), archer(-50, 120).after(6000), archer(0, 130).after(6000),
                    archer(50, 120).after(6000), slime(-30, 80).after(8000), slime(30, 80).after(8000)),
              burst(soldier(0, 20).shield(), slime(-100, 50).after(5000), slime(-50, 100).after(5000),
                    slime(50, 100).after(5000), slime(100, 50).after(5000), redSlime(0, 120).after(7000),
                    archer(0, -130).after(7000))},
    /* 36 */ {burst(treasureChest(0, 0), soldier2(0, 50).shield(), archer(-90, 80).key(), archer(90, 80),
                    redSlime(0, -120).after(6000), fanatic(-60, -110).after(8000), fanatic(60, -110).after(8000)),
              burst(skeleton(-120, 50), skeleton(120, 50), archer(0, 120),
                    fanatic(-60, -110).after(5000), fanatic(60, -110).after(5000))},
    /* 37 */ {burst(treasureChest(0, 40), archer(0, 130).key(), soldier2(-40, 80), soldier2(40, 80),
                    redSlime(0, -120).after(6000)),
              burst(treasureChest(0, 0), lootGnome(0, 90).key(), redSlime(-90, 40), redSlime(90, 40),
                    soldier(0, -120).after(6000))},
    /* 38 */ {burst(treasureChest(0, 0), redSlime(-80, -80), redSlime(80, -80), redSlime(0, 110),
                    soldier2(-110, 30).after(6000), soldier(110, 30).shield().after(6000),
                    archer(0, 120).after(8000).key()),
              over(13000, fanatic, archer, soldier2, redSlime, fanatic, archer, soldier.shield())},
    // Crossfire, or a firing line.
    /* 39 */ {burst(archer(-95, -95), archer(95, -95), archer(-95, 95).after(5000), archer(95, 95).after(5000),
                    soldier(0, 0).shield().after(9000), fanatic(-40, 0).after(9000), fanatic(40, 0).after(9000)),
              burst(archer(-60, 115), archer(0, 130), archer(60, 115), soldier(0, 70).shield(),
                    soldier2(0, -120).shield().after(10000), fanatic(-60, -110).after(10000),
                    fanatic(60, -110).after(10000))},
    /* 40 */ {burst(longshot(0, 90))},

    // NIGHTFALL. Bats, restless bones, a bear on the loose and the first wizard.
    /* 41 */ {burst(bat(0, 60), bat(0, -120).after(4000)),
              burst(bat(-80, 40), bat(80, 40))},
    /* 42 */ {burst(bat(-90, 0), bat(90, 0), soldier2(0, 70).shield(), archer(0, 120).after(3000)),
              trickle(bat, redSlime, bat, fanatic, slime),
              burst(skeleton(-120, 60), skeleton(120, 60), bat(0, 100), bat(0, -120).after(4000))},
    /* 43 */ {burst(soldier2(-50, 70), soldier2(50, 70), archer(0, 120),
                    bat(-100, -70).after(5000), bat(100, -70).after(5000)),
              burst(redSlime(-70, 70), redSlime(0, 100), redSlime(70, 70), bat(0, -120),
                    soldier(0, 0).shield().after(6000))},
    // The bear bowls over friend and foe alike.
    /* 44 */ {burst(bear(0, 100)),
              burst(bear(-120, 0),
                    soldier(60, 0).waits(3000), soldier(85, -16).waits(3000), soldier(85, 16).waits(3000))},
    // A ring that closes on a whirlwind, or a file of shields for the thrown sword.
    /* 45 */ {burst(fanatic(0, -120), slime(85, -85), fanatic(120, 0), slime(85, 85), fanatic(0, 120), slime(-85, 85),
                    fanatic(-120, 0), slime(-85, -85)),
              burst(soldier(0, 30).shield().waits(3000), soldier(0, 55).shield().waits(3000),
                    skeleton(0, 80).waits(3000), skeleton(0, 105).waits(3000), archer(0, 130))},
    /* 46 */ {burst(cake(70, 20).hides(&BAT_PARTY)),
              over(8000, bat, soldier2, bat, archer, redSlime, bat, soldier.shield())},
    /* 47 */ {burst(wizard(0, 90)),
              burst(wizard(0, 100), bat(-90, 0).after(6000), bat(90, 0).after(6000))},
    /* 48 */ {burst(soldier2(0, 60).shield(), skeleton(-110, 70), skeleton(110, 70), archer(0, 125),
                    bat(-70, -100).after(4000), bat(70, -100).after(4000), redSlime(0, -125).after(7000)),
              burst(treasureChest(0, 0), soldier2(0, 80).shield().key(), bat(-100, 0), bat(100, 0), archer(-70, 110),
                    redSlime(0, -120).after(5000), redSlime(70, 110).after(5000))},
    /* 49 */ {burst(bat(-120, 0), bat(-60, 100), bat(60, 100), bat(120, 0),
                    bat(-60, -100).after(4000), bat(60, -100).after(4000), wizard(0, 125).after(7000),
                    soldier2(0, 0).shield().after(9000)),
              burst(wizard(0, 120), bat(-60, 80), bat(60, 80), soldier(0, 60).shield(),
                    bat(-110, -40).after(5000), bat(110, -40).after(5000), soldier2(0, -120).after(8000))},
    /* 50 */ {burst(bossBat(0, 60), bat(-90, 60), bat(90, 60), bat(0, -120).after(10000),
                    bat(-110, -40).after(20000), bat(110, -40).after(20000))},

    // THE FIGHTING PIT. Berserkers, skeletons enough to keep the rim busy, and a rabble of swords, bows and slimes.
    /* 51 */ {trickle(soldier(0, 70).shield(), skeleton(-120, 50), skeleton(120, 50), archer(0, -120),
                      fanatic(-60, 100), archer(60, -110), slime(-40, 40), slime(40, 40), slime(0, 100)),
              trickle(treasureChest(0, 0), soldier2(0, 80).key(), skeleton(0, -135), archer(-90, 70), archer(90, 70),
                      slime(0, 30), fanatic(-120, 0), fanatic(120, 0), slime(0, -70))},
    /* 52 */ {burst(berserker(0, 80), fanatic(-90, 40).after(6000), fanatic(90, 40).after(6000),
                    slime(-40, -60).after(4000), slime(40, -60).after(4000), archer(0, -125).after(6000)),
              burst(berserker(0, 110), slime(-30, 50), slime(30, 50), slime(0, -120).after(5000),
                    archer(-110, -50).after(6000))},
    /* 53 */ {burst(skeleton(-130, 0), skeleton(130, 0), skeleton(0, 130), archer(0, -130).after(4000),
                    fanatic(-80, 80).after(7000), fanatic(80, 80).after(7000), fanatic(0, -100).after(9000)),
              burst(treasureChest(0, 0), soldier2(-40, 70), soldier2(40, 70).shield().key(), archer(-60, 120),
                    archer(60, 120), redSlime(-100, -60).after(6000), redSlime(100, -60).after(6000),
                    slime(0, -120).after(8000))},
    /* 54 */ {burst(treasureChest(0, 0), berserker(0, 110), fanatic(-100, 30), fanatic(100, 30), fanatic(0, -60),
                    archer(0, -130).after(7000).key(), slime(-60, -90).after(7000), slime(60, -90).after(7000)),
              burst(berserker(-120, 0), soldier(100, -50).shield(), fanatic(100, 50), skeleton(0, 130).after(6000),
                    archer(0, -130).after(6000), archer(-90, 90).after(8000), slime(-40, 40).after(8000),
                    slime(40, 40).after(8000)),
              burst(lootGnome(0, 0).after(5000), redSlime(-80, 60), redSlime(80, 60), slime(-40, 100), slime(40, 100),
                    skeleton(0, -135), soldier(0, -100).shield().after(6000), archer(0, 125).after(8000))},
    // Four hearts each: two blows of a sharpened sword.
    /* 55 */ {over(9000, soldier2(-110, 0), soldier2(110, 0), soldier2(0, 110), soldier2(0, -120).shield(),
                         fanatic(-90, 90), fanatic(90, -90)),
              burst(soldier2(0, 50), soldier2(-40, 85), soldier2(40, 85), archer(0, 125),
                    soldier(0, -120).shield().after(8000), fanatic(-100, -60).after(8000))},
    /* 56 */ {burst(cake(0, -75).hides(&BOUNCERS)),
              burst(wizard(0, 120), skeleton(-100, 80), skeleton(100, 80), soldier(0, 60).shield(),
                    redSlime(0, -120).after(7000), slime(-60, -110).after(7000), archer(60, -120).after(7000),
                    slime(0, 20).after(9000))},
    /* 57 */ {burst(treasureChest(0, 0), berserker(0, 100).key(), archer(-110, 50), archer(110, 50),
                    slime(-50, -110).after(5000), slime(50, -110).after(5000), slime(0, 60).after(7000)),
              burst(bear(0, 110), skeleton(-120, -40), skeleton(120, -40), skeleton(0, -135),
                    soldier(0, 0).shield().after(6000), archer(0, 120).after(6000))},
    /* 58 */ {over(20000, fanatic, skeleton, soldier2.shield(), archer, redSlime, fanatic, skeleton, slime, archer,
                          slime, archer),
              burst(treasureChest(0, 0), soldier2(-110, -20).key(), archer(-110, 20), archer(-135, 0),
                    berserker(120, 0).after(12000), skeleton(100, 80).after(12000), slime(100, -80).after(12000),
                    fanatic(0, -120).after(14000), slime(-60, 60).after(14000))},
    // The undercard.
    /* 59 */ {burst(berserker(-120, 0), berserker(120, 0).after(5000), soldier(0, 110).shield().after(10000),
                    fanatic(0, -120).after(10000)),
              burst(berserker(0, 120), fanatic(-70, 90), fanatic(70, 90), archer(0, -130).after(5000),
                    berserker(0, -100).after(12000))},
    /* 60 */ {burst(brawler(0, 70))},

    // THE COVEN. Wizards, and the dead archers who serve them: whatever is far away is the danger.
    /* 61 */ {burst(skeletonArcher(0, 130), soldier(0, 60).shield().after(3000), archer(0, -125).after(6000)),
              burst(skeletonArcher(130, 0), slime(-70, 50), slime(-70, -50), archer(-125, 0).after(6000))},
    /* 62 */ {burst(wizard(0, 120), soldier2(-40, 70), soldier2(40, 70), archer(0, -120).after(6000)),
              burst(wizard(0, 110), redSlime(-90, 40), redSlime(90, 40), archer(0, -120).after(5000))},
    /* 63 */ {burst(skeletonArcher(-115, 70), skeletonArcher(115, 70), soldier2(0, 60).shield(),
                    fanatic(-60, -110).after(6000), fanatic(60, -110).after(6000)),
              burst(berserker(0, 100), archer(-110, 50), archer(110, 50), skeleton(0, -135),
                    bat(-80, -80).after(7000), bat(80, -80).after(7000)),
              trickle(bat, skeletonArcher, redSlime, soldier2, bat, redSlime, soldier.shield())},
    /* 64 */ {burst(flappy.after(2000), flappy.after(7000), redSlime(-70, 70), redSlime(70, 70), slime(0, 110)),
              burst(treasureChest(0, 0), wizard(0, 110).key(), skeleton(-110, 60), skeleton(110, 60), bat(0, -120))},
    // Runners to cripple, and slow shields to get behind.
    /* 65 */ {burst(berserker(0, 120), archer(-120, 30), archer(120, 30), soldier2(-50, 70).shield(),
                    soldier2(50, 70).shield().after(6000)),
              burst(soldier2(-45, 60).shield().waits(3000), soldier2(0, 60).shield().waits(3000),
                    soldier2(45, 60).shield().waits(3000), archer(-30, 115), archer(30, 115))},
    /* 66 */ {burst(wizard(-120, 0), wizard(120, 0).after(5000), soldier(0, 80).shield(), slime(0, -110)),
              burst(wizard(0, 125), skeletonArcher(-110, 70), fanatic(-40, 70), fanatic(0, 60), fanatic(40, 70),
                    soldier2(0, -120).after(8000), redSlime(110, -50).after(8000))},
    /* 67 */ {over(12000, redSlime, bat, soldier2.shield(), archer, redSlime, bat, berserker, skeletonArcher),
              burst(bear(-110, 0), wizard(110, 0), soldier2(0, 100).after(5000), archer(0, -125).after(5000),
                    skeleton(0, 135).after(9000))},
    /* 68 */ {burst(berserker(-60, 90), wizard(60, 110), soldier2(0, 50).shield(),
                    bat(-100, -60).after(12000), bat(100, -60).after(12000)),
              burst(skeletonArcher(-95, -95), skeletonArcher(95, 95), soldier2(-90, 90), soldier2(90, -90),
                    redSlime(-120, 0).after(10000), redSlime(120, 0).after(10000), wizard(0, 0).after(18000))},
    // When shall we three meet again?
    /* 69 */ {burst(wizard(0, 120), wizard(-104, -60).after(8000), wizard(104, -60).after(16000),
                    soldier(0, 70).shield().after(20000)),
              burst(wizard(-70, 105), wizard(70, 105), soldier(0, 60),
                    skeleton(0, -135).after(12000), soldier2(0, 0).shield().after(18000))},
    /* 70 */ {burst(redWizard(0, 80))},

    // THE QUARRY. Golems and red slimes: everything here throws the hero towards the rim.
    /* 71 */ {trickle(redSlime(-80, 60), redSlime(80, 60), soldier2(0, 100).shield(), slime(0, -120)),
              trickle(redSlime(0, 100), bat(-100, 0), bat(100, 0), soldier(0, -120).shield(), archer(70, 100))},
    /* 72 */ {burst(golem(0, 60).waits(1500)),
              burst(golem(0, 70).waits(1500), slime(-90, 0).after(6000), slime(90, 0).after(6000))},
    /* 73 */ {burst(redSlime(-110, -40), redSlime(-110, 40), redSlime(110, -40), redSlime(110, 40), wizard(0, 125),
                    soldier2(0, -120).shield().after(7000)),
              burst(berserker(-70, 90), berserker(70, 90).after(4000), skeleton(0, -135), archer(0, 130),
                    redSlime(-110, -50).after(8000), redSlime(110, -50).after(8000))},
    /* 74 */ {burst(golem(0, 60), archer(-50, 115), archer(50, 115),
                    fanatic(-100, -70).after(6000), fanatic(100, -70).after(6000), bat(0, -120).after(9000)),
              burst(golem(-90, 0), skeletonArcher(-135, 0), soldier2(100, -30), soldier2(100, 30),
                    redSlime(0, 120).after(8000))},
    // Small fry in bouts: hearts to feed a bloodlust, and lulls in which to regenerate.
    /* 75 */ {burst(fanatic(-60, 90), fanatic(0, 110), fanatic(60, 90), slime(-110, 20), slime(110, 20),
                    fanatic(-60, -100).after(12000), fanatic(60, -100).after(12000), redSlime(-120, -30).after(12000),
                    redSlime(120, -30).after(12000), soldier(0, 120).shield().after(12000)),
              over(18000, slime, fanatic, bat, soldier, redSlime, fanatic, archer, slime, bat, fanatic, redSlime,
                          soldier.shield())},
    /* 76 */ {burst(cake(-70, -30).hides(&STONE_GUEST)),
              burst(treasureChest(0, 0), golem(0, 70).key(), wizard(0, 130), bat(-100, -40), bat(100, -40),
                    lootGnome(0, -110).after(12000))},
    /* 77 */ {burst(golem(0, 90), berserker(0, -125).after(9000), redSlime(-110, 30), redSlime(110, 30),
                    skeleton(-95, -95).after(15000), archer(95, -95).after(15000)),
              burst(bear(-110, 40), bear(110, 40).after(3000), soldier2(0, 110).shield(),
                    skeletonArcher(0, -135).after(7000), redSlime(0, 0).after(9000))},
    /* 78 */ {burst(golem(-110, 0), golem(110, 0), archer(0, 130), soldier2(0, -120).shield().after(12000)),
              over(16000, soldier2.shield(), redSlime, wizard, redSlime, skeleton, golem, bat, archer, redSlime)},
    // The boss's brood.
    /* 79 */ {burst(redSlime(0, -120), redSlime(104, -60), redSlime(104, 60), redSlime(0, 120), redSlime(-104, 60),
                    redSlime(-104, -60), golem(0, 0).after(8000), soldier2(0, 120).shield().after(14000)),
              over(13000, redSlime(-125, 0), redSlime(125, 0), redSlime(-90, 90), redSlime(90, -90), wizard(0, 125),
                          redSlime(90, 90), redSlime(-90, -90), redSlime(0, -125), soldier2(0, 60).shield())},
    /* 80 */ {burst(bigRedSlime(0, 40))},

    // THE BLACK GUARD. An army at last: elite swords in drilled ranks, with every other arm in support.
    /* 81 */ {burst(soldier3(0, 60).waits(1500), soldier(-50, 90).shield().after(4000)),
              burst(soldier3(0, 80).waits(1500), slime(-90, 20), slime(90, 20))},
    /* 82 */ {burst(soldier3(0, 50), soldier2(-40, 80), soldier2(40, 80), archer(-30, 125), archer(30, 125)),
              burst(soldier3(-110, 0), soldier3(110, 0), bat(0, 110).after(4000), bat(0, -120).after(4000)),
              trickle(soldier3.shield(), fanatic, redSlime, fanatic, skeletonArcher, redSlime)},
    /* 83 */ {burst(soldier3(0, 60).shield(), wizard(0, 125), skeleton(-110, 70), skeleton(110, 70),
                    soldier3(0, -120).after(8000), archer(-100, -80).after(8000)),
              burst(berserker(-100, 60), berserker(100, 60), soldier3(0, 110).after(5000),
                    archer(-60, -115).after(8000), archer(60, -115).after(8000))},
    // The baggage train.
    /* 84 */ {burst(treasureChest(0, 30), soldier3(0, 80).shield().key(), soldier2(-50, 50), soldier2(50, 50),
                    lootGnome(0, -110).after(9000)),
              burst(lootGnome(-60, 0).after(5000), lootGnome(60, 0).after(5000), flappy.after(9000),
                    soldier3(0, 100), fanatic(-90, 70), fanatic(90, 70))},
    // A shield wall, or a wedge.
    /* 85 */ {burst(soldier2(-36, 60).shield().waits(2000), soldier3(0, 60).shield().waits(2000),
                    soldier2(36, 60).shield().waits(2000), archer(-24, 110), archer(24, 110)),
              burst(soldier3(0, 30).shield().waits(2000), soldier2(-28, 60).waits(2000), soldier2(28, 60).waits(2000),
                    soldier(-56, 90).waits(2000), soldier(56, 90).waits(2000), wizard(0, 115))},
    /* 86 */ {burst(golem(0, 70), soldier3(-70, 70), soldier3(70, 70), skeletonArcher(0, 135),
                    bat(-90, -80).after(7000), bat(90, -80).after(7000), redSlime(0, -125).after(10000)),
              over(14000, soldier3, redSlime, archer, berserker, soldier3.shield(), bat, redSlime, wizard, fanatic)},
    // Hammer and anvil.
    /* 87 */ {burst(soldier3(-115, -25).shield(), soldier3(-115, 25), archer(-140, 0),
                    berserker(120, -30).after(10000), berserker(120, 30).after(10000)),
              burst(golem(0, 100), wizard(-70, 115), archer(70, 115),
                    soldier3(-40, -120).after(12000), soldier3(40, -120).shield().after(12000))},
    /* 88 */ {burst(wizard(-110, 60), wizard(110, 60), soldier3(-30, 70).shield(), soldier3(30, 70),
                    skeleton(-95, -95).after(11000), skeleton(95, -95).after(11000), redSlime(0, -125).after(11000)),
              over(22000, fanatic(0, 135), fanatic(0, 135), soldier2(0, 135), soldier2(0, 135).shield(),
                          archer(0, 135), soldier3(0, 135), soldier3(0, 135), berserker(0, 135), golem(0, 125))},
    // The knight's own bodyguard.
    /* 89 */ {burst(soldier3(-85, -85), soldier3(85, 85).shield(), soldier3(-85, 85).shield().after(5000),
                    soldier3(85, -85).after(5000), wizard(0, 130).after(12000)),
              burst(soldier3(-40, 80).shield(), soldier3(40, 80).shield(), archer(0, 130),
                    soldier3(-115, -40).after(10000), soldier3(115, -40).after(10000), golem(0, -110).after(17000))},
    /* 90 */ {burst(darkKnight(0, 60).waits(2000))},

    // THE RECKONING. The necromancer calls back all that the hero has beaten, block by block.
    /* 91 */ {burst(skeleton(-120, 50), skeleton(120, 50), soldier3(0, 80).shield(), archer(0, -130).after(5000)),
              burst(skeletonArcher(0, 135), soldier2(-60, 70).shield(), soldier3(60, 70), bat(0, -120).after(5000))},
    // The ooze, or the pilgrims.
    /* 92 */ {burst(slime(0, -120), redSlime(85, -85), slime(120, 0), redSlime(85, 85), slime(0, 120),
                    redSlime(-85, 85), slime(-120, 0), redSlime(-85, -85),
                    golem(0, 0).after(8000), wizard(0, 125).after(14000)),
              over(10000, fanatic(-130, 0), fanatic(130, 0), fanatic(0, 130), fanatic(0, -130), soldier3(-90, 90),
                          fanatic(90, -90), fanatic(-90, -90), soldier3(90, 90).shield(), fanatic(0, 130), berserker)},
    // The gallery, or the night.
    /* 93 */ {burst(archer(-95, -95), skeletonArcher(95, -95), skeletonArcher(-95, 95), archer(95, 95),
                    soldier3(-40, 40).shield().after(3000), soldier3(40, 40).after(3000), redSlime(0, 125).after(8000)),
              burst(bat(-120, 0), bat(-60, 100), bat(60, 100), bat(120, 0), wizard(0, 130),
                    bear(0, -110).after(6000), bat(-80, -90).after(9000), bat(80, -90).after(9000),
                    soldier3(0, 0).shield().after(12000))},
    // The pit.
    /* 94 */ {burst(berserker(0, 120), berserker(-104, -60).after(6000), berserker(104, -60).after(12000),
                    skeleton(-110, 80), soldier3(0, 0).shield().after(20000)),
              burst(berserker(-120, 0), berserker(120, 0), soldier3(0, 110).shield(),
                    golem(0, -110).after(16000), archer(0, 125).after(16000))},
    /* 95 */ {burst(cake(0, 70).hides(&LAST_SUPPER))},
    // The coven.
    /* 96 */ {burst(wizard(0, 125), wizard(-108, -62), wizard(108, -62).after(6000), soldier3(0, 60).shield(),
                    redSlime(-100, 60).after(8000), redSlime(100, 60).after(8000), soldier3(0, -120).after(12000)),
              burst(wizard(-60, 115), wizard(60, 115), golem(0, 60), skeletonArcher(0, -135),
                    soldier3(-120, -20).after(9000), soldier3(120, -20).shield().after(9000))},
    // The last chance to stock up.
    /* 97 */ {burst(treasureChest(0, 0), soldier3(0, 90).shield().key(), fanatic(-90, 50), fanatic(90, 50),
                    flappy.after(6000), lootGnome(0, -110).after(10000)),
              burst(treasureChest(0, 0), berserker(0, 110).key(), soldier2(-80, 60).shield(), slime(80, 60),
                    slime(110, 0), flappy.after(8000))},
    // The quarry and the guard.
    /* 98 */ {burst(golem(-80, 70), golem(80, 70), redSlime(0, -120).after(6000),
                    soldier3(-40, -120).after(22000), soldier3(40, -120).shield().after(26000)),
              burst(soldier3(-50, 60).shield(), golem(0, 70), soldier3(50, 60).shield(), archer(0, 125),
                    berserker(0, -110).after(24000))},
    // One of everything, or the grave giving up its dead.
    /* 99 */ {over(40000, slime, soldier, fanatic, archer, skeleton, bat, soldier2.shield(), redSlime, wizard,
                          berserker, skeletonArcher, soldier3.shield(), golem),
              burst(skeleton(-130, 0), skeleton(130, 0), skeleton(0, 130), skeletonArcher(0, -135), wizard(0, 70),
                    soldier3(-90, 90).after(14000), soldier3(90, 90).shield().after(20000),
                    golem(0, 100).after(28000))},
    // He raises his own escort.
    /*100 */ {burst(necromancer(0, 70))},
};
// clang-format on

}  // namespace zelkor
