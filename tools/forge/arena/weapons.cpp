// Swords, arrows, and the giant fist that answers a stolen cake.

#include "arena/arena.h"
#include "arena/props.h"
#include "paint/clay.h"

namespace forge::arena {

namespace {

using namespace clay;

// Letters follow the legend in prop: a steel head (k to o), a leather shaft (f to j) and red
// feathers (a to e).
constexpr std::string_view ARROW = R"(
    ...#...
    ..#o#..
    .#oom#.
    .#onl#.
    ..#i#..
    ..#j#..
    ..#j#..
    ..#j#..
    ..#j#..
    ..#i#..
    ..#i#..
    .#did#.
    #edhcb#
    #dchcb#
    #d###b#
    .#...#.)";

constexpr std::string_view THROWN_SWORD = R"(
    ....#....
    ...#o#...
    ..#oom#..
    ..#onm#..
    ..#onm#..
    ..#onm#..
    ..#onm#..
    ..#onm#..
    ..#onm#..
    ..#onm#..
    ..#onm#..
    ..#onl#..
    .##nml##.
    #5444332#
    .###h###.
    ...#i#...
    ...#g#...
    ..#432#..
    ...###...)";

constexpr std::string_view START_SWORD = R"(
    ......###......
    .....#543#.....
    .....#4c2#.....
    .....#322#.....
    ......#h#......
    .....#ihg#.....
    .....#hgf#.....
    .##..#ihg#..##.
    #54#.#hgf#.#43#
    #44###543###32#
    .#4554ed34332#.
    ..#333cb2222#..
    ...###322###...
    ....#onsml#....
    .....#tsm#.....
    ....#otsnm#....
    ....#otsnm#....
    ....#otsnm#....
    ....#owtnm#....
    ....#otsnm#....
    ....#otsnm#....
    ....#owtnm#....
    ....#otsnm#....
    ....#otsnm#....
    ....#otsnm#....
    ....#owtnm#....
    ....#oonnm#....
    ....#oonnm#....
    .....#onm#.....
    .....#onm#.....
    ......#o#......
    .......#.......)";

constexpr std::string_view BOLT = R"(
    .....######.
    ....#55543#.
    ....#5443#..
    ...#5443#...
    ...#543#....
    ..#5443####.
    ..#54455443#
    .#54444443#.
    .#3334443#..
    ..###543#...
    ...#543#....
    ...#43#.....
    ..#43#......
    ..#3#.......
    ...#........)";

// In a line of light, and large, since the game draws it at a quarter of its size.
Canvas startSword() {
    const Canvas sword = prop(START_SWORD);
    // Two clear pixels on each side leave room for the two outlines, one pixel each. Scaling comes
    // last, so each outline ends up 5 pixels thick and the 15 by 32 sword becomes 95 by 180.
    Canvas framed(sword.width() + 4, sword.height() + 4);
    framed.stamp(sword, 2, 2);
    return framed.outlined(palette::WHITE).outlined(withAlpha(palette::GOLD[3], 0.7)).scaled(5);
}

// Broad and dark, since the game shows it mostly transparent on pale stone.
Canvas aimingArrow() {
    constexpr Rgba INK = rgb(0x0018c8);
    Model model(32, 40);
    model.fill(symmetric({{0, -19}, {15, -8}, {6, -9}, {6, -3}}), INK);
    // Two points and their mirror images make a bar 12 wide and 5 high. With tops 7 apart, the
    // gaps are 2, the same as between the head, which ends at -3, and the first bar at -1.
    for (const double top : {-1.0, 6.0, 13.0}) model.fill(symmetric({{6, top}, {6, top + 5}}), INK);
    return model.outlined();
}

// Knuckles down, on an arm long enough to reach above the screen.
Canvas giantFist() {
    constexpr int WIDTH = 64;
    constexpr int HEIGHT = 200;
    constexpr Material FLESH{palette::SKIN, Surface::MATT, 0.04, 0.5};
    constexpr Material BRACER{palette::GOLD, Surface::GLOSSY};
    Model model(WIDTH, HEIGHT);
    // Puts y = 0 one pixel above the bottom edge, so the shapes below are measured upwards from
    // the ground in negative y.
    model.place({.at = {0, HEIGHT / 2.0 - 1}});
    // The top edge of the canvas lies at y = -199, so the arm runs out of the picture and its
    // rounded end never shows.
    model.form(rounded(symmetric({{20, -230}, {19, -150}, {24, -105}, {15, -60}, {14, -30}})), FLESH);
    model.form(rounded(symmetric({{15, -50}, {25, -34}, {25, -10}, {10, -8}})), FLESH);
    for (const double x : {18.0, 6.5, -5.5, -17.5}) {
        // The knuckles form a shallow arc, lowest near x = -3. With a radius of 6, the finger at
        // -5.5 reaches down to about -0.8, just short of the ground.
        const double knuckle = -6.5 - std::abs(x + 3) / 8;
        model.form(limb({x, -22}, 5.5, {x, knuckle}, 6), FLESH);
        model.line({{x - 2, knuckle - 4}, {x + 2, knuckle - 4}}, palette::SKIN[1]);
    }
    // Laid on after the fingers, so that the thumb crosses over them.
    model.form(rounded({{-16, -46}, {-29, -36}, {-29, -21}, {-8, -17}, {4, -20}, {2, -29}, {-14, -29}}), FLESH);
    model.form(oval({-2.5, -23.5}, 3, 2.5), {palette::SKIN, Surface::MATT, 0.3, 0.2});
    model.form(symmetric({{0, -77}, {21, -80}, {17, -53}, {0, -50}}), BRACER);
    model.form(limb({-19, -78}, 3, {19, -78}, 3), BRACER);
    model.form(limb({-16, -52}, 3, {16, -52}, 3), BRACER);
    model.form(symmetric({{0, -73}, {7, -65}, {0, -57}}), {palette::RED, Surface::GLOSSY});
    // Outlined before the fade, so that the outline fades along with the arm.
    const Canvas arm = model.outlined();
    return paintField(WIDTH, HEIGHT, [&arm](Vec point) {
        const Rgba color = sampleAt(arm, point);
        // Clear at the top edge and solid from a quarter of the way down. Multiplying by the arm's
        // own alpha keeps the surroundings empty.
        return withAlpha(color, color.a / 255.0 * ease(-HEIGHT / 2.0, -50, point.y));
    });
}

}  // namespace

void addWeapons(Gallery& gallery) {
    gallery.add("Art/arrow.png", prop(ARROW));
    gallery.add("Art/flyingSword.png", prop(THROWN_SWORD));
    gallery.add("Art/glowingSword.png", startSword());
    gallery.add("Art/energy.png", prop(BOLT));
    gallery.add("Art/directionArrow.png", aimingArrow());
    gallery.add("Art/fist.png", giantFist());
}

}  // namespace forge::arena
