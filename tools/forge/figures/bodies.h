// Torsos, capes and quivers, which hang from the neck, and the shoulder plates and feet that end the limbs.
#pragma once

#include "figures/drawing.h"

namespace forge::figures::bodies {

// The three grids sit side by side on each source line because Drawing::view splits the text at
// whitespace and deals the words out in turn: front, back, right side. A blank cell must therefore
// be a dot, since a space would start a new word and shift the views that follow. The leather
// strap starts at columns 2 and 3 in front but at 9 and 10 behind, as the same shoulder changes
// sides when the figure turns round.
constexpr Drawing TUNIC{R"(
    ..rssssrrq.. ..rssssrrq.. ..rsssrq..
    rsnmsyxrrrqq rsssssrrrmlq .rsstssrq.
    rstnmsrrrrqq rstssrrrmlqq qrstsnmrrq
    rsssnmrrrqqp rsssrrrmlqqp qrsssrnmrq
    qrssrnmrrqqp qrssrrmlrqqp qrrsrrrnmq
    .qrrrrnmqqp. .qrrrmlqqqp. .qrrrrrqm.
    .mnnmzyllkk. .mnnmmmllkk. .lmmnnmzy.
    .lmmlyxlkkk. .lmmllllkkk. .kllmmlyx.
    rsssrqrrrqqp rsssrrrrrqqp qrrsssrrrq
    rssrrqqrrqqp rssrrqrrrqqp qrrssrqrrq
    xyyxx..xxwwv xyyxxxxxxwwv wxxyyxwxxw
)"};

// With no rise given, the top row is row 0 and lies on the neck joint. The bone letters 9 and 8
// appear in the front and side grids only, so a fastening added there needs no match behind. Dots
// in the last row cut the hem into tatters and still count as columns.
constexpr Drawing JERKIN{R"(
    ..rssssrrq.. ..rssssrrq.. ..rsssrq..
    mnonrsrqnmlk mnoonnnmmmlk .mnonnrsr.
    mnonnrqmmmlk mnonnnmmmllk lmnonnmrrq
    mnnnm9lmmllk mnnnnmmmmllk lmnnnmm9rq
    lmnmml8mllkk lmnnmmmmllkk lmmnmmml8q
    .lmmm8lmllk. .lmmmmmlllk. .llmmmm8l.
    .kllk43kkkk. .klllkkkkkk. .kklllk43.
    rsssrrrrrqqp rsssrrrrrqqp qrrsssrrrq
    rssrqssrqrqp rssrqssrqrqp qrqssrqsrq
    qr.q.rq.q.qp qr.q.rq.q.qp qq.rr.qr.q
)"};

// The cloth panel hangs lower in front than elsewhere, so the last row is all dots in the back and
// side grids. Those dotted words must stay: they are words 34 and 35, and they keep the count at
// three per row and every view at twelve rows.
constexpr Drawing CUIRASS{R"(
    ..34444332.. ..34444332.. ..344432..
    3455xyyx3221 345544433221 .34455yx3.
    345544333221 345443233221 2344555443
    344543333221 344443233221 2334454443
    234443332211 234433232211 2233444332
    .2333322211. .2333222211. .12233322.
    .xyyxzyxwwv. .xyyxxxxwwv. .wxxyyxzy.
    343rsssrq221 rsssrrrrrqqp 2234432ssr
    232rsyxrq121 rssrqrrqrqqp 1223321srq
    343rssrrq221 rsrrqrrqrqpp 2234432srq
    ...qrrrqp... qrrqpqqpqqpp .......rqp
    ....qqqp.... ............ ..........
)"};

// The chest is drawn in skin letters, so it takes its colours from the wearer's skin and not from
// the clothes. The front grid is 13 wide, and 13 / 2 gives column 6, its true middle. An even
// width such as 12 also gives 6, which is the column just right of the middle.
constexpr Drawing PELT{R"(
    ...cddddcb... ...cddddcb... ...cdddcb..
    cdnmddddcccbb cdeddcddccmlb .cddeddddc.
    cdenmdcdddcbb cdeddcdddmlbb bcddnmdeedc
    cdddnmbddccba cddddbcdmlcba bccddnmdddc
    bbccbzybbbbaa bcddcbcmlcbaa bbccccnmbbb
    .bcddcnmdcba. .bccccmlcbba. .bccddcnmc.
    .bcdcbcnmbba. .bbccmlcbbaa. .bbccdcbnm.
    .mnnmyzxllkk. .mnnmmmlllkk. .lmmnnmmzy.
    rsttsxywrrqqp rsttssrsrrqqp qrrsttssxwq
    rssrsrsrqrqpp rssrsrsrqrqpp qrqssrsrsrq
    r.rq.rrq.qq.p r.rq.rrq.qq.p q.qr.rq.r.q
)"};

// The # cells paint dark gaps between the bones; a dot there would leave a hole that shows
// whatever lies beneath. In the front grid each # has painted cells on all four sides, which is
// the condition under which brush.cpp's relined leaves an outline pixel in place.
constexpr Drawing RIBS{R"(
    .....87..... .....87..... ....87....
    890099988877 890099888877 .78900998.
    .9###98###7. .9009#9#887. .78#####9.
    .8909998887. .898#98#877. .789009998
    .8###87###7. ..###87###.. .77#####8.
    ..89988877.. ..898987777. ..7899988.
    .....87..... .....87..... ...87.....
    .mnnm43llkk. .mnnmmmllkk. .lmmnnm43.
    .rssrrrrqqp. .rssrrrrqqp. .qrrssrrq.
    .rq.rsrq.qp. .rq.rsrq.qp. .qq.rr.rq.
    .....rq..... .....rq..... ....q.....
)"};

// The trim that runs down the front moves to the right-hand edge in the side grid, because that
// view faces right. The accent letters form a sash whose ends hang below it in the front and side
// grids, while the back has only the band. Edit the front and side together to keep the ends
// level.
constexpr Drawing ROBE{R"(
    ....rssssrrq.... ....rssssrrq.... .....rsssrq.....
    ..rsttsyxrrrqq.. ..rsttssrrrrqq.. ....rsstssyx....
    ..rstssyxrrrqq.. ..rstsssrrrrqq.. ...qrstsssryx...
    ..rssssyxrrqqp.. ..rsssrrrrrqqp.. ...qrsssrrryx...
    ..qrssryxrrqqp.. ..qrssrrrrrqqp.. ...qrrsrrrryx...
    ...qrrryxrqqp... ...qrrrrrqqqp... ....qrrrrrqxw...
    ...CDDCzyCBBA... ...CDDCCCCBBA... ....BCCDDCCzy...
    ..rsssrCBrrqqp.. ..rsssrrrrrqqp.. ...qrrsssrrCB...
    ..rstrqCBrrqqp.. ..rstrqsrrqrqp.. ...qrqstsrqCB...
    .rsssrqCxrqrqqp. .rsssrqsrrqrqqp. ..qrrqsssrqryx..
    .rssrqryxrqrqqp. .rssrqssrrqrqqp. ..qrqrssrrqryx..
    .rssrqryxrqrqpp. .rssrqssrrqrqpp. .qrrqrssrrqryx..
    rssrrqryxrqqrqpp rssrrqsrrrqqrqpp .qrqqrsrrrqrryx.
    rsrrqrryxrrqqqpp rsrrqrsrrrrqqqpp qqrqrrsrrqqrryx.
    xyyyxyyzyxxwxwwv xyyyxyyyxxxwxwwv wwxwxyyyyxxxyyx.
)"};

constexpr Drawing GREAT_PLATE{R"(
    ....3444443332.... ....3444443332.... ....34444332..
    .3445xyzyyxxw3221. .3445554433332221. ..334455xyyx3.
    344555444333332211 344555443233332211 .2344555544443
    34555444yx33332211 345554443233332211 23344555544yx3
    3445444yHIx3322211 344544433233322211 2334445444yHI3
    2344443xGHw3322111 234444333233222111 2233444443xGH2
    .2334433xw3222111. .2334433322222111. 12233333333xw.
    ..22333332222111.. ..22333322222111.. .122233332222.
    ..xyyyxyzzyxwwwv.. ..xyyyxxxxxxwwwv.. ..wwxxyyyxxzy.
    .3443wxxyyxww2221. .3443rsssrrrq2221. .223444432wyx.
    .2332rsssrrrq1211. .2332rssrqrrq1211. .122333321ssr.
    34443rstsrrrq32221 34443rssrqrqq32221 2234454432tsr.
    xyyxxrssrrrqqxwwwv xyyxxrsrrqrqpxwwwv wwxxyyyxxwsrq.
    ......rsrrqq...... ......qrqqqp...... ..........rrq.
    ......xyyxxw...... .................. ..........xxw.
)"};

// Skin letters fill the rows above the belt, so the build shows in the wearer's own skin colours.
// The four dots in the middle of the last row part the hem in the front and back grids, while the
// side grid keeps it whole.
constexpr Drawing BRAWN{R"(
    ....ccddddddcb.... ....ccddddddcb.... ....ccddddcb..
    .cddeedddddddccbb. .cddeeddcddddccbb. ..cddeeddddcc.
    cdeeedddcdeeddccbb cdeeedddcddeddccbb .cddeedddeeedc
    cdeeddddbddddcccba cdeeddddbddddcccba bcdddddddeeddd
    cddddddcbcdddccbba cddddcdcbcdcdccbba bccddddcdddddc
    bbcbcccbabcccbabaa bcdccbccbccbcccbaa bbccddcbccccbb
    .bcbbbbcbcbbbbbaa. .bccddccbcccccbba. .bbcccccbbbbb.
    ..bcdcddbddcbcba.. ..bccdccbccccbba.. ..bbccddcddcb.
    ..bccbccbccbbbaa.. ..bbcccbabcbbbaa.. ..abbcccbccbb.
    ..mnnmxyzzyxllkk.. ..mnnnmmmmmlllkk.. ..lmmnnnmmxzy.
    ..lmmlxyHIxwlkkk.. ..lmmmlllllllkkk.. ..kllmmmllxHI.
    .rsttsrwxxwrrrqqp. .rsttssrrrrrrrqqp. .qrrsttssrrww.
    .rsssrrqqqqrrqqpp. .rsssrrrqqrrrqqpp. .qqrssssrrrqq.
    .qrrrqq....qqqppp. .qrrrqq....qqqppp. ..pqrrrrqqqp..
)"};

// The coat falls open in front: the gap is four cells wide in the two rows above the hem and six
// in the hem itself, with trim letters on both edges. Whatever is painted beforehand shows through
// the gap, so widening it uncovers more of the legs.
constexpr Drawing GREAT_COAT{R"(
    ....rssssssrrq.... ....rssssssrrq.... ....rssssrrq..
    .rsnmssy09xrrrrqq. .rsttsssrrrrrmlqq. ..rssttssry09.
    rsttnmsy98xrrrrqqp rsttsssrrrrrmlqqqp .qrsttnmssry98
    rstssnmsyxrrrrqqqp rstsssrrrrrmlrqqqp qrrssssnmsrryx
    rsssssnmyxrrrqqqpp rsssssrrrrmlrqqqpp qrrsssrrnmrryx
    qrsssrrnzyrrrqqppp qrsssrrrrmlrqqqppp qqrrsrrrrnzyxw
    .qrrrrrryxmrqqqpp. .qrrrrrrmlqqqqppp. .qqrrrrrrryxw.
    ..qrrrrqyxlmqqpp.. ..qrrrqmlqqqqppp.. ..pqqrrqqqqml.
    ..mnnnmyzzxlllkk.. ..mnnnmmmmmlllkk.. ..lmmnnnmmyzx.
    ..lmmmlxwwwllkkk.. ..lmmmlllllllkkk.. ..kllmmmllxww.
    .rsttsryllxrrrqqp. .rsttssrrqrrrrqqp. .qrrsttssryll.
    .rsssry....xrqqpp. .rsssrrrqprrrqqpp. qrrqssssry....
    rsssrry....xrrqqpp rsssrrrry.xrrrqqpp qrqrsssrry....
    xyyyxx......xxwwwv xyyyxxxx...xxxwwwv wwxxyyyxx.....
)"};

constexpr Drawing VESTMENT{R"(
    ......rssssssrrq...... ......rssssssrrq...... .......rssssrrq.......
    ...rsyzsssrrrrryxqq... ...rsttsssrrrrrrqqq... .....rssttsyzyx.......
    ..rsttyzssrrrryxrqqp.. ..rsttsssryxrrrrqqqp.. ....qrsttssyrsyr......
    ..rstssyzszyryxrrqqp.. ..rstsssryHIxrrrqqqp.. ....qrrsssssrsyyx.....
    ..rsssssyyHIxxrrqqpp.. ..rsssssrxGHwrrqqqpp.. ....qrrsssrrrsyHI.....
    ..qrsssrrxGHwrrqqqpp.. ..qrsssrrrxwrrrqqqpp.. ....qqrrsrrrrsyGH.....
    ...qrrrrrrxwrrqqqpp... ...qrrrrrrrrrqqqqpp... .....qqrrrrrrryxw.....
    ...qrrrrrrrqqqqqppp... ...qrrrrrrqqqqqqppp... .....pqqrrrqrryq......
    ...CDDDDCCzyCBBBBAA... ...CDDDDCCCCCBBBBAA... .....BBCCDDDCCCzy.....
    ..rsssrqsyDCxqrrqqpp.. ..rsssrqssrrrqrrqqpp.. ....qrrqssssryDCB.....
    ..rstsrqsyDCxqrrqqpp.. ..rstsrqstsrrqrrqqpp.. ....qrrqstssryDCB.....
    ..rssrqrsyDCxqqrqqpp.. ..rssrqrssrrrqqrqqpp.. ...qrrqrsssrryDCB.....
    .rsssrqsyDDCBxqrqqqpp. .rsssrqrssrrrqqrrqqpp. ...qrrqrssrrqryDCB....
    .rssrrqsyDCCBxqqrqqpp. .rssrrqsssrrrrqrrqqpp. ..qqrqrrssrrqryDCB....
    .rssrqrsyDCCBxqqrqqpp. .rssrqrssrrrrrqqrqqpp. ..qrrqrsssrrqryDCB....
    .rsrrqryDDCCBBxqrqppp. .rsrrqrssrrrrrqqrqppp. .qqrqqrssrrqqryDCB....
    rssrqrsyDCCCBAxqqrqppp rssrqrrsrrrqrrqqqrqppp .qrrqrrssrrqrrsrrqq...
    rsrrqrsyDCCBBAxqqqqppp rsrrqrssrrrqrrrqqqqppp qqrqqrssrrqqrrrrrqq...
    xyyyxyyzyyxwxxxwwxwwvv xyyyxyyzyyxwxxxwwxwwvv wwxwwxyyyxxwxyyxxxw...
)"};

// The front grid shows the lining, nearly all in the darkest accent shade, with lighter cells only
// along the edges and the top. The back grid carries the lit folds. The side grid leaves its
// right-hand columns blank because the figure faces right and the cloth trails behind it.
constexpr Drawing CAPE{R"(
    ...BBBBBBBBBB... ...CDDDDCCCCB... .......CDC......
    ..BBAAAAAAAABA.. ..CDEDDDCCCCBB.. ......CDDC......
    ..BAAAAAAAAAAA.. ..CDDDCDCCBCBB.. .....CDDCB......
    ..BAAAAAAAAAAA.. ..CDDCCDCCBCBA.. .....CDCCB......
    .CBAAAAAAAAAABA. .CDDDCDDCCBCBBA. ....CDDCBB......
    .CBAAAAAAAAAABA. .CDDCCDDCCBCBBA. ....CDCCBA......
    .CBAAAAAAAAAABA. .CDDCBDCCCBBCBA. ...CDDCBBA......
    .CBAAAAAAAAAABA. .CDCCBDCCCBBCBA. ...CDCCBBA......
    CCBAAAAAAAAAABBA CDDCBCDCCCCBCBBA ..CDDCBCBA......
    CBBAAAAAAAAAABBA CDCCBCDCCCCBBBBA ..CDCCBCBA......
    CBAAAAAAAAAAAABA CDCBBCCCCBCBABBA .CDCCBBCBA......
    CBAAAAAAAAAAAABA CCCB.BCCBBBA.BAA .CCCB.BBA.......
    BA............AA .BB...BBBA....A. .BB...BA........
)"};

// The trim letters in the middle of the back grid make an emblem that neither other view shows.
// All the grids are 24 wide, so column 12 falls on the joint in each view, and the side grid needs
// its blank right half to keep the cloth behind the body.
constexpr Drawing GREAT_CAPE{R"(
    .....BBBBBBBBBBBBBB..... .....CDDDDDDCCCCCCB..... ..........CDDC..........
    ....BBAAAAAAAAAAAABA.... ....CDEEDDDCCCCCCBBB.... ........CDDDCB..........
    ...CBAAAAAAAAAAAAAABA... ...CDDEDDCDDCCCBCCBBA... .......CDDDCCB..........
    ...CBAAAAAAAAAAAAAABA... ...CDDDDCCDDCCCBCCBBA... ......CDDDCCBB..........
    ...CBAAAAAAAAAAAAAABA... ...CDDDCCDDyxCCBBCBBA... ......CDDCCBBA..........
    ..CCBAAAAAAAAAAAAAABBA.. ..CDDDDCBDyzyxCCBCCBBA.. .....CDDDCCBBA..........
    ..CBBAAAAAAAAAAAAAABBA.. ..CDDDCCBDxyxwCCBCCBBA.. .....CDDCCBCBA..........
    ..CBAAAAAAAAAAAAAAAABA.. ..CDDDCBCDDxwCCCBBCBBA.. ....CDDDCBBCBA..........
    ..CBAAAAAAAAAAAAAAAABA.. ..CDDCCBCDDCCCCCBBCBBA.. ....CDDCCBCCBA..........
    .CCBAAAAAAAAAAAAAAAABBA. .CDDDCCBCDDCCBCCCBCCBBA. ...CDDDCBBCCBA..........
    .CCBAAAAAAAAAAAAAAAABBA. .CDDDCBBDDCCCBCCCBBCBBA. ...CDDCCBCCBBA..........
    .CBBAAAAAAAAAAAAAAAABBA. .CDDCCBCDDCCCBCCCBBCBBA. ...CDDCBBCCBBA..........
    .CBAAAAAAAAAAAAAAAAAABA. .CDDCCBCDDCCBBCCCBABBBA. ..CDDCCBCDCBBA..........
    CCBAAAAAAAAAAAAAAAAAABBA CDDDCBBCDCCCBBCCCBABBBAA ..CDDCBBCCCBAA..........
    CCBAAAAAAAAAAAAAAAAAABBA CDDCCBCDDCCCBACCBBABBBAA ..CDCCBCCCBBAA..........
    CBBAAAAAAAAAAAAAAAAAABBA CDCCBBCDCCCBBACCBBAABBAA .CDCCBBCCCBBA...........
    CBA.AAAA.AAAAAA.AAAA.ABA CCCB.BCCCCBB.ABCBBA.BBAA .CCCB.BCCB.BA...........
    BA...AA...AAAA...AA...AA .BB...BCBB....BBBA...AA. .BB...BBA...............
)"};

// The same plate is written out three times because Drawing::view has no way to share a grid
// between facings. Change all three copies together. A rise of 2 puts the third row on the
// shoulder: with the joint at y = 20 the plate covers rows 18 to 21.
constexpr Drawing PAULDRON{R"(
    .3443. .3443. .3443.
    345432 345432 345432
    344332 344332 344332
    xyyxxw xyyxxw xyyxxw
)",
                           2};

// A rise of 5 leaves only the trim row below the joint, so the plate stands up from the shoulder.
// Adding a row at the top calls for a rise of 6, or the whole plate sinks by one pixel.
constexpr Drawing GREAT_PAULDRON{R"(
    ...54... ...54... ...54...
    ..3443.. ..3443.. ..3443..
    .345543. .345543. .345543.
    34554332 34554332 34554332
    34443322 34443322 34443322
    23333221 23333221 23333221
    xyzyxxww xyzyxxww xyzyxxww
)",
                                 5};

// Drawn in bone letters, with dots in the first and last rows that break the edge into tufts. The
// rise of 3 leaves one row below the joint.
constexpr Drawing FUR{R"(
    .9.09.8. .9.09.8. .9.09.8.
    .900998. .900998. .900998.
    90099887 90099887 90099887
    .998987. .998987. .998987.
    8.87.7.6 8.87.7.6 8.87.7.6
)",
                      3};

// The rise is the index of the last of the four rows, so the joint marks the sole and the boot
// grows upwards from it. The side grid is two columns wider for the toe: with the joint at x = 30
// the front covers columns 28 to 31, and the side covers 27 to 32 with the toe at 31 and 32.
constexpr Drawing BOOT{R"(
    nonm nonm nonm..
    mnml mmll lmml..
    nonl lmlk lmnonm
    mmlk kllk kllmml
)",
                       3};

// Five rows need a rise of 4 to keep the sole on the joint. The side grid again adds two columns
// on the right for the toe, which moves the shaft back by one column.
constexpr Drawing GREAT_BOOT{R"(
    noonml noonml mnoonm..
    .mnml. .mmll. .lmml...
    .mmll. .lmlk. .lmmnn..
    mnonml lmmllk llmnoonm
    lmmllk klllkk kkllmmml
)",
                             4};

// Only two rows, in skin letters, with the lower one on the joint. A foot that gains a row at the
// top needs its rise raised by one to stay on the ground.
constexpr Drawing BARE_FOOT{R"(
    .dc. .cb. .dc...
    dedc bccb ccdded
)",
                            1};

// The rise of 4 puts the metal rim, not the arrow tips, on the joint. The rim is at columns 12 to
// 15 in front and 2 to 5 behind, an exact mirror in a grid 18 wide, so the quiver stays on one
// shoulder. The front grid stops after eight rows, since the body hides the rest, and is filled up
// with dotted words.
constexpr Drawing QUIVER{R"(
    ............D.0... ...0.D............ .0.D..............
    ............CD9.D. .D.9DC............ .9DC.D............
    .............oo.C. .C.oo............. ..oo.C............
    .............ono.. ..ono............. ..onoo............
    ............3443.. ..3443............ ..3443............
    ............nnml.. ..onnml........... ..onml............
    ...........nnml... ...onnml.......... ...onml...........
    ...........nml.... ....onnml......... ...onml...........
    .................. .....onnml........ ....onml..........
    .................. ......3432........ ....3432..........
    .................. .......nmml....... .....nml..........
    .................. ........llk....... .....llk..........
)",
                         4};

// The first ten rows are a bare torso in skin letters, so this stands in for a whole body drawing
// and is not laid over one. The accent letters in the buckle are in the front and side grids only.
// The dots in the last row part the fur in front and behind.
constexpr Drawing CHAMPIONS_BELT{R"(
    ......ccddddddcb...... ......ccddddddcb...... .....ccddddcb.....
    ..ccdeeddddddddccbb... ..ccdeedddcddddccbb... ...cddeeedddddc...
    .cdeeeedddcdeeeddccbb. .cdeeeddddcddeeddccbb. ..cddeeedddeeeedc.
    cdeeedddddbdeeddddccba cdeeedddddbddddddcccba .bcdddddddddeeeddc
    cdddddddddbddddddcccba cdddddcddcbcddcddccbba .bccdddddcdddddddc
    bcdddddddcbcdddccccbba bcddddccdcbcdccdcccbba .bbccddddcbddddccb
    bbcbccccbbabbccccbbbaa bbcdddcbccbccbccccbbaa .bbccccdccbbcccbb.
    .bbbbbbbccbccbbbbbbaa. .bbcdddcccbcccccccbaa. ..bbcccccddcbbbb..
    ..bccdcdeebeddcbcbba.. ..bbcddcccbccccccbba.. ..abbccddddcdedc..
    ..bcccbcccbcccbbbbaa.. ..bbccccbbabbccbbbaa.. ..abbccccccbcccb..
    ..2333xyzzzyyxw22111.. ..233333333222221111.. ..11223333332yzzy.
    ..2y32yzyCDyxxw2x111.. ..2y32y32y22x21x11w1.. ..1x22y32y322yzCD.
    ..1222yyyBCxxww11111.. ..122222222111111111.. ..11122222221xyBC.
    .rsttsrxyxxxwwrrrrqqp. .rstttsssrrrrrrrrqqqp. ..qrrstttssrrwxxw.
    .rssssrrqwwvqrrrrqqpp. .rssssrrrrqqrrrrrqqpp. ..qqrsssssrrrrqq..
    .9009998......9988877. .9009998......9988877. ..789900999988....
)"};

}  // namespace forge::figures::bodies
