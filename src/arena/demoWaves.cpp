// The waves of the demo setting.

#include "arena/waveNotation.h"

namespace zelkor {

using namespace waveNotation;

namespace {

// What the cake of wave 17 hides. The table takes its address, so it has to be an object that
// lives as long as the program, and it stands above the table so that it is built before the entry
// that points to it. Its three enemies are set 100 out along one axis each: soldiers at (100, 0)
// and (0, 100), a berserker at (-100, 0). Nothing is placed at (0, -100), which leaves that side
// open. A change here alters wave 17 alone, as no other row refers to it.
const WaveEntry AMBUSH = {trickle(soldier(100, 0), soldier(0, 100), berserker(-100, 0))};

}  // namespace

// clang-format off
const WaveTable g_quickDemoWave = {
    /*  1 */ {trickle(archer(0, -10))},
    /*  2 */ {trickle(blueSoldier(0, 0))},
    /*  3 */ {trickle(bigSlime(0, -120), slime(0, 0))},
    /*  4 */ {trickle(berserker(0, -120))},
    /*  5 */ {trickle(soldier(0, -120).says(DIE))},
    /*  6 */ {trickle(slime(0, 0))},
    /*  7 */ {trickle(soldier(0, 0), soldier(0, -120))},
    /*  8 */ {trickle(archer(0, -10))},
    /*  9 */ {trickle(soldier(0, 20), archer(0, 0))},
    /* 10 */ {trickle(soldier(0, -10).shield(), soldier(0, 50).shield())},
    /* 11 */ {trickle(wizard(0, -120))},
    /* 12 */ {trickle(berserker(0, -120))},
    /* 13 */ {trickle(soldier2(20, 50), archer(0, 70), soldier(-20, 50).shield())},
    /* 14 */ {trickle(soldier(60, 0), berserker(-60, 0), soldier(0, -60), archer(0, 60)),
              trickle(archer(40, 20), soldier(0, 100), berserker(-40, 20), slime(-40, -20)),
              trickle(soldier(30, -10), berserker(0, -40), soldier(0, 40), slime(0, -40), slime(-30, -10))},
    /* 15 */ {trickle(soldier(0, 125), soldier(0, -135), soldier(-130, -50), berserker(130, -50), soldier(-75, -125),
                      soldier(75, -125), soldier(-75, 90).shield(), soldier(75, 90).shield())},
    /* 16 */ {trickle(slime(0, 35), slime(0, -35), slime(-30, -15), slime(30, -15), slime(-30, 20), slime(30, 20),
                      slime(0, 9), slime(0, -9))},
    /* 17 */ {trickle(cake(0, -120).hides(&AMBUSH))},
    /* 18 */ {trickle(wizard(0, -120))},
    /* 19 */ {trickle(slime(0, 125), slime(0, -135), archer(-130, -50), archer(130, -50), soldier(-130, 26),
                      soldier(130, 26), soldier(-75, -125), soldier(75, -125), wizard(-75, 90),
                      soldier(75, 90).shield())},
    /* 20 */ {trickle(soldier(0, 125), soldier2(0, -135), soldier(-130, -50), soldier(130, -50), soldier(-130, 26),
                      soldier(130, 26), soldier2(-75, -125), soldier2(75, -125), wizard(-75, 90),
                      soldier(75, 90).shield())},
    /* 21 */ {burst(soldier(0, 125), soldier(0, -135), soldier(-130, -50), archer(130, -50),
                    soldier(-130, 26).shield(), soldier(130, 26).shield(), soldier(-75, -125).shield(),
                    soldier(75, -125).shield(), soldier(-75, 90).shield(), soldier(75, 90).shield())},
    /* 22 */ {trickle(soldier(0, 125), soldier2(0, -135), archer(-130, -50), soldier(130, -50), soldier(-130, 26),
                      archer(130, 26), soldier2(-75, -125), soldier2(75, -125), wizard(-75, 90),
                      soldier(75, 90).shield())},
    /* 23 */ {trickle(soldier(0, 125), soldier2(0, -135), archer(-130, -50), archer(130, -50), slime(-130, 26),
                      archer(130, 26), soldier2(-75, -125).shield(), soldier2(75, -125).shield(),
                      wizard(-75, 90).shield(), soldier(75, 90).shield())},
};
// clang-format on

}  // namespace zelkor
