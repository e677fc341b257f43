// The shared sheet of command buttons and power tiles, and the pictures that lie over or stand in for its frames.

#include "interface/emblems.h"
#include "interface/faces.h"
#include "interface/interface.h"
#include "interface/powerIcons.h"

namespace forge::ui {
namespace {

using namespace palette;

// Shared by the ivory check button and the larger green mark for things bought.
void tick(const Easel& easel, const Ramp& shades) {
    easel.solid(polygon("-18,1 -11,-6 -4,2 12,-16 19,-9 -4,16"), shades);
}

void check(const Easel& easel) {
    tick(easel, IVORY);
}

// The bars are joined into one shape before painting, so they are shaded as one piece with no seam
// where they cross.
void plus(const Easel& easel) {
    easel.solid(plate(34, 10, 1) | plate(10, 34, 1), IVORY);
}

void cross(const Easel& easel) {
    plus(easel.turned(45).scaled(1.06));
}

void info(const Easel& easel) {
    easel.solid(disc(5, {0, -13}) | polygon("-8,-5 4,-5 4,12 8,12 8,17 -8,17 -8,12 -4,12 -4,0 -8,0"), IVORY);
}

void buy(const Easel& easel) {
    orb(easel.moved(0, -7).scaled(0.62));
    easel.moved(0, 12).write("BUY", IVORY);
}

// One chevron used twice, 14 pixels apart. It is 10 pixels thick in the middle, which leaves a gap
// of 4 between the two.
void upgrade(const Easel& easel) {
    const Shape chevron = symmetric(polygon("0,-12 15,1 15,10 0,-2"));
    easel.moved(0, 7).solid(chevron, GOLD);
    easel.moved(0, -7).solid(chevron, IVORY);
}

void restart(const Easel& easel) {
    circlingArrow(easel.moved(0, 1).scaled(0.88), IVORY);
}

// The eight teeth reach in to 11 pixels from the centre, under the disc of radius 14, so they join
// it without a gap. The hole is cut from the joined shape.
void gear(const Easel& easel) {
    easel.solid((rosette(polygon("-3,-19 3,-19 5,-11 -5,-11"), 8) | disc(14)) - disc(6), IVORY);
}

// Pale, so that it stays bright when its button pulses in blue.
void spellBook(const Easel& easel) {
    // The pages come first and sit lower than the cover: they end at y = 18 and the cover at 13,
    // so 5 pixels of them show below it.
    easel.moved(1, 3).solid(plate(28, 30, 2), BONE);
    easel.moved(0, -2).solid(plate(30, 30, 2), IVORY);
    easel.moved(-12, 0).solid(plate(6, 36, 1), GOLD);
    easel.moved(3, -2).solid(polygon("-1,-11 7,-11 3,-3 8,-3 -4,12 -1,2 -7,2"), BLUE);
}

void raiseControls(const Easel& easel) {
    easel.moved(0, -4).scaled(0.8).solid(arrowShape(), IVORY);
    easel.moved(0, 15).solid(plate(24, 4), GOLD);
}

// The bulb is painted after its socket and overlaps it slightly; the filament and the glint have
// to follow the bulb or it would hide them.
void lamp(const Easel& easel) {
    easel.flat(symmetric(stroke("15,-6 19,-6", 2) | stroke("12,-15 14,-17", 2) | stroke("13,4 16,6", 2)), GOLD[4]);
    easel.moved(0, 14).solid(plate(12, 10, 2), STEEL);
    easel.solid(disc(12, {0, -7}) | polygon("-10,-1 10,-1 5,9 -5,9"), {GOLD[1], GOLD[2], GOLD[3], GOLD[3], GOLD[4]});
    easel.flat(stroke("0,8 0,0 -4,-5", 1.5) | stroke("0,0 4,-5", 1.5), GOLD[1]);
    easel.flat(stroke("-8,-8 ~-7,-14 -2,-15", 2.5), WHITE);
}

void share(const Easel& easel) {
    easel.solid(stroke("8,-11 -11,0 8,11", 4) | disc(6.5, {8, -11}) | disc(6.5, {-11, 0}) | disc(6.5, {8, 11}), IVORY);
}

void unlock(const Easel& easel) {
    padlock(easel.moved(1, 0).scaled(0.88), true);
}

// The game writes the level's number between the branches.
void laurels(const Easel& easel) {
    // The first turn and the move set a leaf on a circle of radius 18, and the second turn leans
    // it, mirrored by the sign. Leaves stand 28 degrees apart on each side, with a gap of 90
    // degrees at the top and 46 at the bottom.
    for (const int degrees : {-135, -107, -79, -51, -23, 23, 51, 79, 107, 135}) {
        const Easel leaf = easel.turned(degrees).moved(0, 18).turned(degrees < 0 ? 70 : -70);
        leaf.solid(symmetric(polygon("0,-5 ~5,0 0,5")), GOLD);
    }
}

void back(const Easel& easel) {
    easel.turned(-90).scaled(0.95).solid(arrowShape(), IVORY);
}

// The scale shrinks the emblem alone; the round face keeps its full size, so that all frames of
// the sheet match.
Canvas command(Emblem emblem, const Ramp& enamel, double scale = 1) {
    Canvas face = medallion(BUTTON_SIZE, GOLD, enamel);
    emblem(Easel(face).scaled(scale));
    return face;
}

Canvas power(Emblem emblem, const Ramp& rim, const Ramp& enamel) {
    Canvas face = tile(BUTTON_SIZE, rim, enamel);
    emblem(Easel(face));
    return face;
}

// A picture's place in this list is its place in the sheet, so inserting or removing one shifts
// all that follow. The spares hold places open: without those at 23 and 24, frame 25 would become
// 23. The 39 frames leave one of the sheet's 8 by 5 cells empty.
std::vector<Canvas> frames() {
    const Canvas spare = tile(BUTTON_SIZE, STEEL, IRON);
    return {
        command(check, GREEN),                   // 1
        command(cross, RED),                     // 2
        command(podium, BLUE, 0.86),             // 3
        command(trophy, PURPLE, 0.9),            // 4
        command(plus, GREEN),                    // 5
        command(info, BLUE),                     // 6
        command(buy, GREEN),                     // 7
        command(upgrade, PURPLE),                // 8
        command(restart, RED),                   // 9
        command(gear, BLUE),                     // 10: leads from the abilities to the settings
        command(spellBook, BLUE, 0.92),          // 11: and back
        command(raiseControls, TEAL),            // 12
        command(lamp, TEAL),                     // 13
        command(share, BLUE),                    // 14
        command(unlock, PURPLE),                 // 15
        command(laurels, GREEN),                 // 16
        power(powers::push, GOLD, TEAL),         // 17
        power(powers::freeze, GOLD, BLUE),       // 18
        power(powers::bubble, GOLD, PURPLE),     // 19
        power(powers::whirlwind, GOLD, GREEN),   // 20
        power(powers::dart, GOLD, LEATHER),      // 21
        power(flame, GOLD, RED),                 // 22
        spare,                                   // 23
        spare,                                   // 24
        power(powers::lastStand, STEEL, GOLD),   // 25
        spare,                                   // 26
        power(powers::backstab, STEEL, PURPLE),  // 27
        power(powers::regen, STEEL, TEAL),       // 28
        power(powers::might, STEEL, RED),        // 29
        power(powers::magnet, STEEL, BLUE),      // 30
        power(powers::reflektor, STEEL, GREEN),  // 31
        power(powers::bloodlust, STEEL, IRON),   // 32
        power(powers::cripple, STEEL, TEAL),     // 33
        power(shield, TAN, TEAL),                // 34
        power(powers::energy, TAN, PURPLE),      // 35
        power(powers::eagle, TAN, BLUE),         // 36
        command(endlessLoop, RED, 0.95),         // 37
        command(back, BLUE),                     // 38
        power(spellBook, GOLD, BLUE),            // 39
    };
}

// Its frames show the stat at its maximum, on sale and locked.
Canvas statSheet(Emblem emblem, int size) {
    std::vector<Canvas> states{tile(size, GOLD, GOLD), tile(size, STEEL, BLUE), tile(size, STEEL, IRON)};
    // The emblem shrinks with the tile, less 14 pixels for the rim: a size of 50 gives 36 / 50.0 =
    // 0.72. The divisor must stay a floating-point number, or the division would drop the
    // fraction.
    for (Canvas& state : states) emblem(Easel(state).scaled((size - 14) / 50.0));
    // The locked state has to stay last in the list, and its veil has to come after the emblem, so
    // that it dims the emblem along with the tile.
    Easel(states.back()).flat(tileShape(size), withAlpha(IRON[2], 0.6));
    return sheet(states, 2, 2);
}

// Only the tile's own outline is filled, so the cover leaves the corners outside it untouched when
// laid over a tile.
Canvas tileCover(Rgba color) {
    Canvas cover(BUTTON_SIZE, BUTTON_SIZE);
    Easel(cover).flat(tileShape(BUTTON_SIZE), color);
    return cover;
}

Canvas onSaleCover() {
    Canvas cover = tileCover(withAlpha(BLUE[2], 0.25));
    // Subtracting a tile 6 pixels smaller leaves a rim 3 pixels wide on each side.
    Easel(cover).bevelled(tileShape(BUTTON_SIZE) - tileShape(BUTTON_SIZE - 6), ICE);
    return cover;
}

Canvas cooldownShade() {
    Canvas shade(36, 40, withAlpha(OUTLINE, 0.68));
    // A bright line one pixel high along the top edge of the shade.
    shade.fillRect(0, 0, shade.width(), 1, ICE[3]);
    return shade;
}

// At this scale the tick reaches about 27.6 pixels to the right and 23.2 up and down, within the
// canvas's 30 and 26. What remains is room for the outline; a larger tick would need a larger
// canvas.
Canvas boughtMark() {
    Canvas mark(60, 52);
    tick(Easel(mark).scaled(1.45), GREEN);
    return mark.outlined();
}

}  // namespace

void addButtonSheet(Gallery& gallery) {
    const std::vector<Canvas> buttons = frames();
    // Doubled pixels stay crisp under the smooth filtering that the game draws this sheet with.
    gallery.add("UI/buttonSheet.png", sheet(buttons, 8, 5).scaled(2));
    // The first frame again, the check button, at its plain size and so half as large as in the
    // sheet.
    gallery.add("UI/buttonCheckmark.png", buttons.front());

    gallery.add("UI/buttonHeart.png", statSheet(heart, BUTTON_SIZE));
    gallery.add("UI/buttonShield.png", statSheet(shield, BUTTON_SIZE));
    gallery.add("UI/buttonSword.png", statSheet(powers::attack, 50));
    gallery.add("UI/buttonMove.png", statSheet(powers::movement, 50));

    // The covers scaled by 2 come out as large as the sheet's doubled frames; the others keep the
    // plain size.
    gallery.add("UI/buttonFilterGray.png", tileCover(withAlpha(IRON[2], 0.62)).scaled(2));
    gallery.add("UI/buttonFilterBlue.png", onSaleCover().scaled(2));
    gallery.add("UI/abilityButtonRecharged.png", tileCover(GOLD[4]));
    gallery.add("UI/abilityUsageMask.png", tileCover(WHITE).scaled(2));
    gallery.add("UI/abilityUsage.png", cooldownShade());
    gallery.add("UI/checkMark.png", boughtMark());
}

}  // namespace forge::ui
