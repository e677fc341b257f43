#include "arena/waves.h"

#include "arena/waveNotation.h"

namespace zelkor {

using namespace waveNotation;

// A level is a list of groups, one to a line, of which one is picked.
// clang-format off
const WaveTable g_waves = {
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
    /*  6 */ {burst(archer)},
    /*  7 */ {burst(soldier(40, 20), archer(20, 20)),
              burst(slime(0, 20), archer(0, 0)),
              burst(slime(0, -20), archer(0, 20)),
              burst(fanatic(0, -20), archer(0, 20))},
};
// clang-format on

}  // namespace zelkor
