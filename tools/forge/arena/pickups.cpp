// What lies on the pillar to be taken: orbs, hearts, shields, the key, the chest and the cake.

#include "arena/arena.h"
#include "arena/props.h"
#include "paint/field.h"

namespace forge::arena {

namespace {

// Turns rows of letters into drawings and arranges them, whole, sparkling or breaking up, into the
// sheets of things to collect. `prop` makes a canvas from the letters, inCell stands it on the
// floor of a square cell, and twinkling and shattered derive further frames from it. The orbs are
// the exception, being painted from a formula. No helper alters a drawing it is given, so one
// drawing can serve several frames.
constexpr int CELL = 16;

Canvas powerOrb(int diameter) {
    const double radius = diameter / 2.0;
    // Three pixels more on each side, as room for the halo: a ball of 10 gives a picture of 16.
    const int side = diameter + 6;
    const Canvas ball = paintField(side, side, [radius](Vec point) {
        const Vec at = point * (1 / radius);
        if (at.length() > 1) return palette::CLEAR;
        // Tested before the shading, so the highlight lies on top of it, half a radius from the
        // middle towards the light.
        if ((at - TOWARDS_LIGHT * 0.5).length() < 0.3) return palette::WHITE;
        // The glow is strongest a little below the middle, across from the highlight, as in glass.
        return bandedShade(palette::ICE, 0.85 - 0.55 * (at - Vec{0.15, 0.35}).length());
    });
    Canvas orb = haloOf(ball, 3, palette::ICE[2], 2.6);
    // Stamped after the halo is made, so that the ball covers it.
    orb.stamp(ball.outlined(palette::BLUE[1]), 0, 0);
    return orb;
}

constexpr std::string_view HEART = R"(
    ..###...###..
    .#ddc#.#dcc#.
    #dwedc#dcccb#
    #dedccccccdb#
    #ddccccccccb#
    #cccccccccbb#
    .#cccccccbb#.
    ..#cccccbb#..
    ...#cccbb#...
    ....#cbb#....
    .....#b#.....
    ......#......)";

constexpr std::string_view SHIELD = R"(
    .############.
    #ooooonnnnnnm#
    #osssr43rrrql#
    #ossrr43rrqql#
    #osrr4543rqql#
    #n4445w54332l#
    #n3334543222l#
    #nrrrr43rqqql#
    .#nrrr43qqql#.
    .#nrrr32qqql#.
    ..#mrr32qql#..
    ...#mq32ql#...
    ....#mlll#....
    .....####.....)";

constexpr std::string_view KEY = R"(
    .###.......
    #554######.
    #4#4544443#
    #432##3#32#
    .###.#2#2#.
    ......#.#..)";

constexpr std::string_view CAKE = R"(
    .......##.......
    ......#dc#......
    ...####cb####...
    ..#wwwEbbEwwE#..
    .#wdwwwwwwwdED#.
    .#EwwwwdwwwEED#.
    .#DEEwwwEEEDDC#.
    .#DhDDEDDhDChC#.
    .#ihhDhhDhhCgg#.
    .#EEEEEEDDDDCC#.
    #nihhhhhhhgggfm#
    #oonnnnnnnnnmml#
    .##############.)";

// As wide as the cell and 7 rows high, which leaves 9 rows above it for a lid.
constexpr std::string_view CHEST_BOX = R"(
    #54444455444332#
    #4ihh#4##3#hgg2#
    #4hhh#3##2#ggg2#
    #3gggg#32#gfff2#
    #3hhhhh##ggggg1#
    #43333333222221#
    .##############.)";

constexpr std::string_view LID_SHUT = R"(
    ..############..
    .#54jjj54jjj43#.
    #54iiii43iiih32#
    #4ihhhh43hhhgg2#
    #3gggg#44#gggg2#
    #######54#######)";

constexpr std::string_view LID_AJAR = R"(
    ..############..
    .#54jjj54jjj43#.
    #54iiii43iiih32#
    #43333354333222#
    .######32######.
    #f345554455543f#
    ################)";

constexpr std::string_view LID_OPEN = R"(
    ..############..
    .#544445443332#.
    .#4gffffffffg2#.
    .#3gffffffffg2#.
    .#3gggggggggg2#.
    .##############.
    #3ffffffffffff2#
    #4fggggggggggf2#)";

// Twelve letters wide, so that it sits centred when stamped at column 2 of the 16.
constexpr std::string_view HOARD = R"(
    ....tw..ts..
    .ts.sstwssw.
    tsswtrssrtss)";

// Stands a drawing on the floor of a cell.
Canvas inCell(const Canvas& drawing) {
    Canvas cell(CELL, CELL);
    // Lining up the bottoms keeps the floor still between frames. The cake's drawings are 13, 9
    // and 6 rows high and start at rows 3, 7 and 10, so it sinks in place.
    cell.stamp(drawing, (CELL - drawing.width()) / 2, CELL - drawing.height());
    return cell;
}

// Takes the picture by value, so the caller's own stays without the star.
Canvas twinkling(Canvas picture, Vec at) {
    picture.stamp(prop(".5. 5w5 .5."), static_cast<int>(at.x) - 1, static_cast<int>(at.y) - 1);
    return picture;
}

// Breaks a picture into wedges that fly `spread` pixels apart and shrink to a share of their size.
Canvas shattered(const Canvas& picture, double spread, double size) {
    constexpr int WEDGES = 5;
    return paintField(CELL, CELL, [&](Vec point) {
        for (int wedge = 0; wedge < WEDGES; ++wedge) {
            const Vec outward = polar((wedge + 0.5) / WEDGES, 1);
            // Works backwards from the cell: moves the point back by the spread, then undoes the
            // shrinking, to find which point of the picture landed here.
            const Vec source = (point - outward * spread) * (1 / size);
            const Rgba color = sampleAt(picture, source);
            // A wedge shows just its own slice; without this test five shifted copies of the whole
            // picture would overlap. Where its slice is clear, the later wedges get their turn.
            if (static_cast<int>(source.bearing() * WEDGES) == wedge && color.a > 0) return color;
        }
        return palette::CLEAR;
    });
}

Canvas shieldSheet() {
    const Canvas shield = prop(SHIELD);
    // With a spread of 0 and a size of 1 the wedges fit together again, so the first frame is the
    // whole shield, centred in its cell.
    return sheet(
        {shattered(shield, 0, 1), shattered(shield, 1, 0.95), shattered(shield, 2.6, 0.7), shattered(shield, 5, 0.4)},
        2, 2);
}

Canvas cakeSheet() {
    const Canvas cake = inCell(prop(CAKE));
    const Canvas squashed = prop(R"(
        ..E.....##...w..
        .......#dc#.....
        w..###.#cb#.##.D
        ..#wwE#.##.#wE#.
        .#wEDDh###hEDDC#
        .#DhhDEwEhhDhgC#
        #nihEEhhDDhggfm#
        #oonnnnnnnnnmml#
        .##############.)");
    const Canvas crumbs = prop(R"(
        ..........##....
        ...###...#dc#...
        .##wED##h#cb###.
        #nihDhgnEDhgnhm#
        #oonnnnnnnnnmml#
        .##############.)");
    // Two frames with a sparkle, one without, then the cake cracks, slumps and ends as crumbs.
    return sheet({twinkling(cake, {2, 3}), twinkling(cake, {13, 2}), cake, shattered(cake, 1.3, 0.9), inCell(squashed),
                  inCell(crumbs)},
                 3, 2);
}

Canvas chest(std::string_view lidRows) {
    const Canvas box = prop(CHEST_BOX);
    const Canvas lid = prop(lidRows);
    Canvas cell = inCell(box);
    // The lid rests on the box whatever its height: lids of 6, 7 and 8 rows start at rows 3, 2 and
    // 1.
    cell.stamp(lid, 0, CELL - box.height() - lid.height());
    return cell;
}

Canvas chestSheet() {
    const Canvas open = chest(LID_OPEN);
    const auto spilling = [&open](const Canvas& hoard, int top, Vec twinkle) {
        // A fresh copy for each frame, so that hoards and sparkles don't pile up in the open
        // chest.
        Canvas cell = open;
        cell.stamp(hoard, 2, top);
        return twinkling(cell, twinkle);
    };
    const Canvas hoard = prop(HOARD);
    // Eight frames in a grid of nine. Mirroring the hoard and moving it up a row makes the
    // treasure seem to stir before the chest flies apart.
    return sheet(
        {chest(LID_SHUT), chest(LID_AJAR), open, spilling(hoard, 6, {4, 4}), spilling(hoard.mirrored(), 5, {11, 2}),
         spilling(hoard, 5, {7, 1}), shattered(open, 1.5, 0.8), shattered(open, 4.5, 0.4)},
        3, 3);
}

}  // namespace

void addPickups(Gallery& gallery) {
    // The pictures are 10, 11, 13, 14 and 16 pixels wide, being six more than the ball.
    gallery.add("Art/xpGlobeTiny.png", powerOrb(4));
    gallery.add("Art/xpGlobeSmall.png", powerOrb(5));
    gallery.add("Art/xpGlobeMed.png", powerOrb(7));
    gallery.add("Art/xpGlobe.png", powerOrb(8));
    gallery.add("Art/xpGlobeLarge.png", powerOrb(10));
    gallery.add("Art/healthGlobe.png", prop(HEART));
    gallery.add("Art/shieldItem.png", prop(SHIELD));
    gallery.add("Art/shieldSprite.png", shieldSheet());
    gallery.add("Art/key.png", prop(KEY));
    gallery.add("Art/cake.png", cakeSheet());
    gallery.add("Art/treasureChest.png", chestSheet());
}

}  // namespace forge::arena
