// Weapons and shields. A weapon's metal is the look's blade colour; a shield's accent is its own paint.
#pragma once

#include "figures/drawing.h"

namespace forge::figures::arms {

// Drawn upright with the point in the first row and the grip below the guard. All 18 rows are 7
// characters wide, and dots pad the narrow blade to the width of the guard. A missing or extra
// character would push the rest of its row out of line with the rows around it.
constexpr Weapon SWORD{R"(
    ...5...
    ..554..
    ..543..
    ..543..
    ..543..
    ..543..
    ..543..
    ..543..
    ..543..
    ..543..
    ..543..
    ..543..
    ..432..
    yzyHxxw
    x..l..w
    ...m...
    ...l...
    ..yxw..
)",
                       15};

// The guard uses letters of the same run as the grip, l to o, instead of the w to z that trim the
// long sword.
constexpr Weapon SHORT_SWORD{R"(
    ..5..
    .554.
    .543.
    .543.
    .543.
    .543.
    .543.
    .543.
    .543.
    .432.
    nonml
    ..l..
    ..m..
    ..l..
    ..3..
)",
                             12};

// The broad blade loses one character on its right side in the sixth row, which makes a nick in
// the edge.
constexpr Weapon CLEAVER{R"(
    ....54.
    ..5543.
    .55433.
    .54332.
    .54332.
    .5433..
    .54332.
    .54332.
    .54332.
    ..5432.
    ..5432.
    ..4322.
    xyyxxww
    ...l...
    ...m...
    ...l...
    ..987..
)",
                         14};

// The curve lies in the first rows, where the blade steps from the last column to the middle one;
// below that it runs straight. The grip alternates between two pairs of letters, which gives it a
// wrapped look.
constexpr Weapon SABRE{R"(
    ....5
    ...54
    ...53
    ..553
    ..53.
    ..53.
    ..53.
    ..53.
    ..53.
    ..53.
    ..53.
    ..42.
    .yyxw
    ..CB.
    ..lk.
    ..CB.
    ..lk.
)",
                       14};

// The rust is made of the letters m and n set among the digits of the blade, in rows 4, 5, 8 and
// 9. Those letters don't belong to the metal, so the blotches needn't change along with the
// blade's colour.
constexpr Weapon RUSTY_SWORD{R"(
    ...4.
    ..43.
    .443.
    .4nm.
    .43m.
    ..32.
    .432.
    .n32.
    .mn2.
    .432.
    23321
    ..l..
    ..m..
    ..l..
)",
                             12};

// F, G, F runs down the middle of the blade twice, in rows 6 to 8 and 10 to 12, with a plain row
// between them. These letters replace the middle digit, so the edges keep their shading.
constexpr Weapon GREAT_SWORD{R"(
    ....5....
    ...554...
    ...543...
    ..55432..
    ..55432..
    ..54F32..
    ..54G32..
    ..54F32..
    ..54332..
    ..54F32..
    ..54G32..
    ..54F32..
    ..54332..
    ..54332..
    ...432...
    y.54332.w
    yzyyIxxww
    .x..l..w.
    ....m....
    ....l....
    ....m....
    ...yxw...
)",
                             18};

// A bow shoots upward. Its string runs between the ends of its last row.
constexpr Weapon BOW{R"(
    .......ooloo.......
    ....ooonnmlnnoo....
    ..oonn.......nnoo..
    .on.............no.
    0n...............n0
)",
                     0};

// Wider than the plain bow, 23 columns against 19. The ends of its last row lie one column in from
// either side, so the string is 20 columns long. A row added below would move the string with it.
constexpr Weapon GREAT_BOW{R"(
    ........yzzlzzy........
    .....yzzyxxlxxyzzy.....
    ...yzyxw.......wxyzy...
    z.yyw.............wyy.z
    yyx.................xyy
    .w...................w.
)",
                           0};

// The letters F to J make up the orb, with J near its middle, and the claws around it are in the
// letters of the shaft. The shaft holds no digits.
constexpr Weapon STAFF{R"(
    ..HIH..
    .HJJIG.
    nHJIHGm
    nGHHGFl
    .nGGFl.
    ..onl..
    ...nl..
    ...nl..
    ...om..
    ...nl..
    ...nl..
    ...nl..
    ...nl..
    ...om..
    ...nl..
    ...nl..
    ...nl..
    ...nl..
    ...nl..
    ...ml..
)",
                       12};

// The flame rises above the prongs that hold it. Here the shaft is in the digits 1 and 2, broken
// by rings of y and w in rows 8, 11, 17 and 23; the last three are six rows apart, so a longer
// shaft should grow by whole steps of six.
constexpr Weapon FIRE_STAFF{R"(
    ....H....
    ...HI.G..
    y.HIJHG.w
    y.HJJIG.w
    zyGIJHFxw
    .yxGHFxw.
    ..yzyxw..
    ....yw...
    ....21...
    ....21...
    ....yw...
    ....21...
    ....21...
    ....21...
    ....21...
    ....21...
    ....yw...
    ....21...
    ....21...
    ....21...
    ....21...
    ....21...
    ....yw...
)",
                            14};

constexpr Weapon SKULL_STAFF{R"(
    ..H.I.H..
    ..90098..
    .9009987.
    .9#I9#I7.
    .8##9##7.
    ..89#87..
    ..9#9#8..
    ....87...
    ...C87B..
    ...B87...
    ....98...
    ....87...
    ....87...
    ....87...
    ....87...
    ....98...
    ....87...
    ....87...
    ....87...
    ....98...
    ....87...
    ....87...
    ....76...
)",
                             14};

// Each line of text holds a row of three pictures, parted by spaces: here two of 10 columns and
// one of 8. The first and third show the painted face, the third narrower; the middle one has the
// same outline as the first but none of the paint letters A to D, and bars of k run across it. A
// change to the outline has to be made in all three, a change to the emblem in the first and
// third.
constexpr Drawing HEATER{R"(
    yzzyyyyxxw yzzyyyyxxw yzzyyxxw
    yDDDDCCCBw ymnmmlmllw yDDDCCBw
    yDDD0CCCBw ymnmmlmllw yDD0CCBw
    yDD000CBBw ykkkkkkkkw yD000CBw
    yD00y99BBw ymnmmlmllw y00y99Bw
    xDC099BBAv xmnmmlmlkv xC099BAv
    xCCC9BBBAv xkkkkkkkkv xCC9BBAv
    .xCCCBBAv. .xmmmllkv. .xCBBAv.
    ..xCBBAv.. ..xmmlkv.. .xBBAAv.
    ...xwwv... ...xwwv... ..xwwv..
    ....wv.... ....wv.... ...wv...
)",
                         5};

// The pictures are 12, 12 and 10 columns wide. The boss in the middle is built of digits and four
// single studs sit around it; in the narrow picture they move closer together but stay in the same
// rows.
constexpr Drawing TARGE{R"(
    ....yzzy.... ....yzzy.... ...yzzy...
    ..yyDDCCxx.. ..yynmlmxx.. ..yDDCCx..
    .yDDDDCCCCx. .ynnmlmmllx. .yDDDCCCx.
    .yD9DDCC9Cw. .ynmmlmmllw. .y9DDCC9w.
    yDDD9549CCBw ykkkkkkkkkkw yDD9549CBw
    zDDD5443CCBw znmmmlmmllkw zDD5443CBw
    yCCC4432BBBw ynmmmlmmllkw yCC4432BBw
    xCCC9328BBAv xkkkkkkkkkkv xCC9328BAv
    .xC9CCBB8Av. .xmmmlmllkv. .x9CCBB8v.
    .xCCCCBBBAv. .xmmllllkkv. .xCCCBBAv.
    ..wwCBBAvv.. ..wwllkkvv.. ..wCBBAv..
    ....wwvv.... ....wwvv.... ...wwvv...
)",
                        6};

// All steel, so that it shows against a recruit's leather.
constexpr Drawing BUCKLER{R"(
    ...33332... ...33332... ..3332..
    .335555422. .334mmm322. .345532.
    .355544421. .3mmmmmml1. .355542.
    35542124321 33mmmmmll21 35542431
    35541513321 3kkkkkkkkk1 35515321
    35442123321 3kkkkkkkkk1 35412321
    34444333221 33mmlllll11 34422321
    .344433221. .3mllllll1. .343321.
    .232222111. .232lll111. .232211.
    ...21111... ...21111... ..2111..
)",
                          5};

// Two bands in trim letters run down from the sides and meet in the middle, the first in rows 4 to
// 7 and the second in rows 8 to 10. The dots in the first row are gaps in the top edge, so the
// corners and the centre stand up alone.
constexpr Drawing KITE{R"(
    y...zy...w y...zy...w y..zy..w
    yzzyyyyxxw yzzyyyyxxw yzzyyxxw
    yDDDCCCCBw y23322211w yDDCCCBw
    yzDCCCCBxw y23222211w yzDCCBxw
    yDzyCCyxBw ykkkkkkkkw yDzCCxBw
    yDCyzyxBAv y23222111v yDCzyBAv
    xCCCyxBBAv x22222111v xCCyxBAv
    xyCCCBBAwv xkkkkkkkkv xyCCBAwv
    .xyxCBxwv. .x222111v. .xyBBwv.
    .xCCyxBAv. .x222111v. .xCyxAv.
    ..xCBBAv.. ..x2111v.. .xCBBAv.
    ...xBAv... ...x11v... ..xBAv..
    ....wv.... ....wv.... ...wv...
)",
                       6};

// The largest shield, with 16 rows and pictures of 14, 14 and 11 columns. The emblem is drawn in
// the digits 7 to 9 and 0, apart from the 1 to 3 that fill the middle picture.
constexpr Drawing TOWER{R"(
    ...yzzzyyxx... ...yzzzyyxx... ..yzzyyxx..
    yzzyDDDCCCxxww yzzy333222xxww yzyDDDCCxxw
    yzDDDDCCCCCBxw yz3333222221xw yzDDDCCCBxw
    yDD0C09C09CBBw y333322222211w yD0C09C9BBw
    yDD0909998CBBw ykkkkkkkkkkkkw yD090998BBw
    yDDC09998CBBBw y333222222111w yDC0998CBBw
    yDCC09998CBBAw y332222222111w yDC0998BBAw
    yDCC09#98CBBAw y332222221111w yDC0#98BBAw
    yDCC09998BBBAv y322222221111v yDC0998BBAv
    xCCC99988BBAAv xkkkkkkkkkkkkv xCC9988BAAv
    xCC999#887BAAv x222222211111v xC99#887AAv
    xCC998#877BAAv x222222111111v xC98#877AAv
    xxCCBBBBBBAAwv xx2222111111wv xxCBBBBAAwv
    .xxwBBBBAAwvv. .xxw211111wvv. .xwBBBAAvv.
    ...xwwBAwvv... ...xww11wvv... ..xwwAwvv..
    ......wv...... ......wv...... ....wvv....
)",
                        8};

// The rim is in digits that fall from left to right and from top to bottom, 4 against 2 at the top
// and 3 against 1 lower down, which shades it from the upper left. The third picture is 9 columns
// wide, only one less than the others.
constexpr Drawing PAVISE{R"(
    .45544433. .45544433. .4554433.
    4DDDyxCCB2 4nnmlmllk2 4DDyxCCB2
    4DyDyxCxB2 4nnmlmllk2 4yDyxCxB2
    4DDyyxxCB2 4kkkkkkkk2 4DyyxxCB2
    4DDC54CBB1 4nmmlmllk1 4DC54CBB1
    4yyy43xww1 4nmmlmllk1 4yy43xww1
    3DCC32BBA1 3mmmlmlkk1 3CC32BBA1
    3CCyxwwBA1 3kkkkkkkk1 3CyxwwBA1
    3CxCxwBwA1 3mmllllkk1 3xCxwBwA1
    3CCBxwBAA1 3mmllllkk1 3CBxwBAA1
    .22221111. .22221111. .2221111.
)",
                         5};

}  // namespace forge::figures::arms
