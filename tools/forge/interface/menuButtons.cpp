// The buttons of the game-over menu and the settings, and the progress bar above them.

#include "interface/emblems.h"
#include "interface/faces.h"
#include "interface/interface.h"

namespace forge::ui {
namespace {

using namespace palette;

void signpost(const Easel& easel) {
    // The post comes first, so that both boards cover it.
    easel.moved(0, 1).solid(plate(6, 44, 1), LEATHER);
    easel.solid(polygon("-13,-17 13,-17 21,-11 13,-4 -13,-4"), GOLD);
    easel.solid(polygon("13,0 -13,0 -21,6 -13,13 13,13"), BONE);
    easel.flat(stroke("-8,-10.5 10,-10.5", 2), GOLD[0]);
    easel.flat(stroke("-10,6.5 8,6.5", 2), BONE[0]);
}

void endlessHorde(const Easel& easel) {
    skull(easel.moved(0, -9).scaled(0.62));
    endlessLoop(easel.moved(0, 11).scaled(0.9));
}

// The game shows these at 0.6 of their size.
Canvas menuEntry(const Ramp& enamel, Emblem emblem) {
    // The tile's enamel is 40 wide at this size; an emblem of 44 units shrinks to about 37 and
    // stays inside it.
    Canvas face = tile(54, GOLD, enamel);
    emblem(Easel(face).scaled(0.84));
    return face.scaled(2);
}

// The game writes the level's number across its middle.
Canvas continueButton() {
    Canvas face = plaque(100, 80, GOLD, GREEN);
    // Follows plaque's own shift of one pixel up, so that the parts centre on its enamel.
    const Easel easel = Easel(face).moved(0, -1);
    easel.flat(plate(62, 26, 6), GREEN[3]);
    // One pixel higher than the light plate, which stays visible as a thin line along the foot and
    // makes the field look sunken.
    easel.moved(0, -1).flat(plate(62, 26, 6), GREEN[0]);
    easel.moved(0, -21).write("LEVEL", GOLD);
    easel.moved(0, 23).solid(polygon("-6,-8 9,0 -6,8"), IVORY);
    easel.moved(0, 23).solid(symmetric(polygon("14,-2 34,0 14,2")), GOLD);
    // Straddles the inner edge of the rim, which lies 45 from the middle.
    easel.solid(symmetric(polygon("43,-8 49,0 43,8 37,0")), GOLD);
    easel.bevelled(symmetric(polygon("43,-4 46,0 43,4 40,0")), RED);
    return face;
}

Canvas captionButton(int width, int height, const Ramp& rim, const Ramp& enamel) {
    // At a width of 112 the studs sit 50 from the middle and reach 55, one pixel short of the
    // canvas's edge at 56.
    Canvas face = plaque(width, height, rim, enamel);
    // NOLINTNEXTLINE(bugprone-integer-division): on whole pixels
    for (const int side : {-1, 1}) Easel(face).moved(side * (width / 2 - 6), -1).solid(plate(10, 10, 5), GOLD);
    return face;
}

Canvas serviceButton(Emblem emblem, std::string_view caption) {
    Canvas face = plaque(112, 34, STEEL, PURPLE);
    // At half size the emblem takes roughly -46 to -26 of the field, which ends at 51; the middle
    // of what is left is about 12, where the caption goes.
    emblem(Easel(face).moved(-36, -1).scaled(0.5));
    Easel(face).moved(12, 0).write(caption, IVORY);
    return face;
}

Canvas progressTrack() {
    Canvas track(420, 14);
    // Each plate leaves a margin of the one before: gold 3 wide at the ends and 2 above and below,
    // then a dark line of 1.
    Easel(track).solid(plate(418, 12, 2), GOLD);
    Easel(track).flat(plate(412, 8), OUTLINE);
    Easel(track).flat(plate(410, 6), IRON[1]);
    return track;
}

Canvas peg() {
    Canvas stud(16, 16);
    Easel(stud).solid(plate(14, 14, 6), NEUTRAL);
    return stud.scaled(2);
}

Canvas lock() {
    Canvas picture(30, 38);
    padlock(Easel(picture).moved(0, 1).scaled(0.86), false);
    return picture;
}

}  // namespace

void addMenuButtons(Gallery& gallery) {
    gallery.add("UI/buttonContinue.png", continueButton());
    gallery.add("UI/buttonLevelSelect.png", menuEntry(BLUE, signpost));
    gallery.add("UI/buttonEndless.png", menuEntry(RED, endlessHorde));
    gallery.add("UI/buttonBlank.png", menuEntry(TEAL, [](const Easel&) {}));
    // Emblem is a plain function pointer, so these lambdas must capture nothing; they only fix
    // brazier's other arguments.
    gallery.add("UI/sacrificesButton.png", menuEntry(IRON, [](const Easel& easel) { brazier(easel, STEEL, false); }));
    gallery.add("UI/sacrificesButtonOn.png", menuEntry(PURPLE, [](const Easel& easel) { brazier(easel, GOLD, true); }));

    gallery.add("UI/buttonMid.png", captionButton(232, 36, STEEL, BLUE));
    gallery.add("UI/buttonSmall.png", captionButton(112, 32, STEEL, BLUE));
    gallery.add("UI/sacrificeRushButton.png", captionButton(228, 38, GOLD, RED));
    gallery.add("UI/buttonLeaderboards.png", serviceButton(podium, "Rankings"));
    gallery.add("UI/buttonAchievements.png", serviceButton(trophy, "Trophies"));

    gallery.add("UI/progressBar.png", progressTrack());
    gallery.add("UI/peg.png", peg());
    gallery.add("UI/lock.png", lock());
}

}  // namespace forge::ui
