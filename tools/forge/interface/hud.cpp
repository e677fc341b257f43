// The controls and meters that lie over the fight. Whatever the game draws at half size is doubled here.

#include <fmt/core.h>

#include "interface/emblems.h"
#include "interface/faces.h"
#include "interface/interface.h"

namespace forge::ui {
namespace {

using namespace palette;

// Characters become shades through the legend in fullPoint or emptyPoint, so one drawing serves
// both states. The blank border leaves room for the outline.
constexpr std::string_view HEART = R"(
    .................
    ...ddd.....ccc...
    ..ddddc...dcccc..
    .ddWWccc.dcccccb.
    .dWWcccccccccccb.
    .dWccccccccccccb.
    .dcccccccccccccb.
    .cccccccccccccbb.
    ..cccccccccccbb..
    ...cccccccccbb...
    ....cccccccbb....
    .....cccccbb.....
    ......cccbb......
    .......cbb.......
    ........b........
    .................
)";

// Digits draw the rim and letters the field, so that fullPoint can keep the rim steel while the
// field takes the given ramp.
constexpr std::string_view SHIELD = R"(
    .................
    .......554.......
    ..5555554444443..
    ..5dddddcccccc3..
    ..5dWdddGccccb3..
    ..5dddddGccccb2..
    ..4dddGGWGGccb2..
    ..4dddddGccccb2..
    ..4cddddGccccb2..
    ...4cdddGcccb2...
    ...4ccddcccbb2...
    ....4ccdccbb2....
    .....43ccb22.....
    ......33222......
    ........2........
    .................
)";

// '#' is in neither legend below, so what it paints is up to Legend itself.
constexpr std::string_view SKULL = R"(
    .................
    .....eeeeddd.....
    ...eeeeeeddddc...
    ..eeeeedddddddc..
    .eeeedddddddddcb.
    .eeddddddddddccb.
    .ed###ddddd###cb.
    .ed####ddd####cb.
    .dd####ddd####cb.
    .ddd##ddddd##ccb.
    ..dddddd#ddcccb..
    ...cddd###dccb...
    ....dddddddcb....
    ....ed#ed#dcb....
    ....dc#dc#cbb....
    .................
)";

// What each level of attack damage or movement speed is made of.
struct Grade {
    Ramp rim;
    Ramp enamel;
    Ramp blade;
};

// The index is the level less one, and addHud makes a button and a knob for each entry.
constexpr Grade GRADES[] = {{STEEL, BLUE, STEEL}, {GOLD, PURPLE, ICE}, {GOLD, RED, FIRE}};

Canvas fullPoint(std::string_view drawing, const Ramp& shades) {
    return grid(drawing, Legend().with("abcde", shades).with("12345", STEEL).with('W', WHITE).with('G', GOLD[3]))
        .outlined();
}

Canvas emptyPoint(std::string_view drawing) {
    // Letters and digits share this ramp, which sinks rim and field into the same dark iron.
    const Ramp hollow{IRON[0], IRON[0], IRON[1], IRON[1], IRON[1]};
    return grid(drawing, Legend().with("abcde", hollow).with("12345", hollow).with('W', IRON[2]).with('G', IRON[1]))
        .outlined();
}

// One star for each point of damage.
Canvas attackButton(const Grade& grade, int damage) {
    Canvas face = medallion(80, grade.rim, grade.enamel);
    const Easel easel(face);
    // What the shifted disc leaves is a crescent at the upper left, painted before the sword so
    // that it lies behind.
    easel.flat(disc(28) - disc(29, {5, 6}), withAlpha(grade.blade[4], 0.55));
    sword(easel.turned(45).moved(0, 1).scaled(1.16), grade.blade);
    for (int i = 0; i < damage; ++i) {
        // Stars sit 28 degrees apart, centred on 135, at right angles to the sword's 45: three
        // stars get 163, 135 and 107.
        const double bearing = 135 + 14 * (damage - 1) - 28 * i;
        // Turning back by the same bearing after the move keeps each star upright.
        easel.turned(bearing).moved(0, -22).turned(-bearing).solid(rosette(polygon("0,-6 3,-1 0,1 -3,-1"), 5), IVORY);
    }
    // Scaling comes last, so that outlines and edges painted at the small size grow with the rest.
    return face.scaled(2);
}

Canvas stickBase() {
    Canvas base(84, 84);
    const Easel easel(base);
    // Painted first and one unit into the ring, which then hides the disc's edge.
    easel.flat(disc(39), withAlpha(IRON[0], 0.38));
    easel.solid(ring(38, 41), STEEL);
    easel.flat(rosette(polygon("0,-35 7,-28 -7,-28"), 4), withAlpha(WHITE, 0.8));
    return base.scaled(2);
}

// A stud, and a ring around it for each level of speed above the first. The knob is pushed every way, so its mark
// points none.
Canvas stickKnob(const Grade& grade, int speed) {
    constexpr double STUD_RADIUS = 3.5;
    constexpr double RING_SPACING = 4.5;
    constexpr double RING_WIDTH = 2;

    Canvas knob = medallion(50, grade.rim, grade.enamel);
    const Easel easel(knob);
    easel.solid(disc(STUD_RADIUS), IVORY);
    for (int level = 2; level <= speed; ++level) {
        // Level 2 gives a ring from 7 to 9 and level 3 one from 11.5 to 13.5. A fourth level would
        // reach 18, past the enamel's radius of 17.
        const double inner = STUD_RADIUS + RING_SPACING * (level - 1) - RING_WIDTH / 2;
        easel.solid(ring(inner, inner + RING_WIDTH), IVORY);
    }
    return knob.scaled(2);
}

Canvas pauseButton() {
    Canvas face(38, 38);
    const Easel easel(face);
    easel.solid(plate(30, 30, 4), NEUTRAL);
    easel.flat(plate(24, 24, 3), OUTLINE);
    easel.flat(plate(22, 22, 3), IRON[2]);
    // Mirrored, the one bar becomes two, each 4 wide with 4 between them.
    easel.solid(symmetric(polygon("2,-7 6,-7 6,7 2,7")), IVORY);
    return face.scaled(2);
}

Canvas pointer() {
    Canvas picture(30, 32);
    Easel(picture).moved(0, 1).scaled(0.76).solid(arrowShape(), {GOLD[1], GOLD[2], GOLD[3], GOLD[3], GOLD[4]});
    return picture;
}

Canvas upgradeDot() {
    // A radius of 5.5 in 13 pixels leaves one on each side for the outline.
    Canvas dot(13, 13);
    Easel(dot).solid(disc(5.5), {GOLD[3], GOLD[3], GOLD[4], WHITE, WHITE});
    return dot;
}

Canvas sacrificeIcon() {
    Canvas icon(30, 32);
    brazier(Easel(icon).moved(0, 1).scaled(0.62), GOLD, true);
    return icon;
}

}  // namespace

void addHud(Gallery& gallery) {
    gallery.add("UI/heart.png", fullPoint(HEART, RED));
    gallery.add("UI/heartBlack.png", emptyPoint(HEART));
    gallery.add("UI/shield.png", fullPoint(SHIELD, BLUE));
    gallery.add("UI/shieldBlack.png", emptyPoint(SHIELD));
    gallery.add("UI/skull.png", fullPoint(SKULL, BONE));

    // File names count from 1, and the same number sets how many stars and rings are drawn.
    for (int level = 1; level <= std::ssize(GRADES); ++level) {
        gallery.add(fmt::format("UI/attackButton{}.png", level), attackButton(GRADES[level - 1], level));
        gallery.add(fmt::format("UI/moveStickFG{}.png", level), stickKnob(GRADES[level - 1], level));
    }
    gallery.add("UI/moveStickBG.png", stickBase());
    gallery.add("UI/pauseButton.png", pauseButton());
    gallery.add("UI/arrow.png", pointer());
    gallery.add("UI/levelPoint.png", upgradeDot());
    gallery.add("UI/sacrificeBar.png", plaque(156, 38, GOLD, IRON));
    gallery.add("UI/sacrificeIcon.png", sacrificeIcon());
}

}  // namespace forge::ui
