// The bare head and its expressions. All hang from the crown of the head.
#pragma once

#include "figures/drawing.h"

namespace forge::figures::faces {

// Equals the number of rows in HEAD and must be changed by hand with it.
constexpr int HEAD_HEIGHT = 12;

// The rise of 0 puts the top row on the crown, so head rows count from there.
constexpr Drawing HEAD{R"(
    ...cddddddc... ...cddddddc... ...cddddddc...
    ..cdeedddddc.. ..cdeeddddcb.. ..cdeeddddddc.
    .cdeeddddddcb. .cdeedddddccb. .cdeedddddddc.
    .cdddddddddcb. .cddddddddccb. .cddddddddddc.
    .cdddddddddcb. .cdddddddcccb. .ccdddddddddc.
    bcdddddddddcbb bccddddcccccbb .cccdcddddddc.
    ccdddddddddccb cccccccccccbbb .bccbdcdddddd.
    bcdddddddddcbb bbccccccccbbbb .bccbccdddddde
    .cddddccdddcb. .bbccccccbbbb. ..bccbcddddddc
    .bcddddddddcb. .abbbbbbbbbba. ..bbcccdddddc.
    ..bccdddddcb.. ..abbbbbbbba.. ....bbccddddc.
    ....bbccbb.... ....abbbba.... ......bbcccb..
)"};

// The negative rise starts the face five rows below the crown: brows on row 5, eyes on 6 and 7,
// mouth on 9. The lone dot is the back view, and without it the side view would be dealt to the
// wrong facing.
constexpr Drawing CALM{R"(
    ...gg....gg... . .........ggg..
    ...W#....#W... . .........W#...
    ...W#....#W... . .........W#...
    .............. . ..............
    ......bbb..... . ..........bbb.
)",
                       -5};

// One more brow row, so the rise is -4 and the eyes stay on rows 6 and 7.
constexpr Drawing FIERCE{R"(
    ..ff......ff.. . ........ff....
    ...fff..fff... . .........fff..
    ...W#....#W... . .........W#...
    ...W#....#W... . .........W#...
    .............. . ..............
    .....aaaa..... . ..........aaa.
)",
                         -4};

// The open mouth fills rows 8 to 10 in front but starts at row 9 from the side.
constexpr Drawing SHOUT{R"(
    ..ff......ff.. . ........ff....
    ...fff..fff... . .........fff..
    ...W#....#W... . .........W#...
    ...W#....#W... . .........W#...
    .....aWWa..... . ..............
    .....####..... . .........a#WW.
    .....#aa#..... . ..........##a.
)",
                        -4};

// The shut eyes are outline only, on rows 5 to 7.
constexpr Drawing WINCE{R"(
    ..##......##.. . ........##....
    ....##..##.... . ..........##..
    ..###....###.. . ........###...
    .............. . ..............
    ....aWWWWa.... . .........aWWW.
    .....aaaa..... . ..........aa..
)",
                        -5};

// Eyes three rows tall, from row 5 to 7, with the brows above on row 4.
constexpr Drawing TERROR{R"(
    ....gg..gg.... . ..........gg..
    ..WWW....WWW.. . ........WWW...
    ..W#W....W#W.. . ........WW#...
    ..WWW....WWW.. . ........WWW...
    ......##...... . ..............
    .....####..... . ..........###.
    .....#aa#..... . ..........#a#.
)",
                         -4};

// Dots between the strokes of each cross let the skin show.
constexpr Drawing LIFELESS{R"(
    ..#.#....#.#.. . ........#.#...
    ...#......#... . .........#....
    ..#.#....#.#.. . ........#.#...
    .............. . ..............
    ......aa...... . ...........aa.
)",
                           -5};

}  // namespace forge::figures::faces
