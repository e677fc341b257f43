/*
 * Builds emblems from back to front through the given view, so later parts cover the joints of
 * earlier ones and the order of calls matters. Coordinates are in the view's units, with y growing
 * downwards. solid gives a part its bevel and outline, and flat lays plain colours over it.
 */
#include "interface/emblems.h"

namespace forge::ui {

using namespace palette;

void sword(const Easel& easel, const Ramp& blade) {
    const Shape edge = symmetric(polygon("0,-29 ~4,-22 4.8,-15 4,9 0,9"));
    easel.solid(edge, blade);
    easel.flat(edge, blade[4]);
    easel.flat(edge & polygon("0,-30 9,-30 9,9 0,9"), blade[2]);
    easel.flat(stroke("0,-16 0,8", 1.5), blade[3]);
    easel.solid(stroke("0,12 0,20", 4.5), LEATHER);
    easel.solid(disc(3.5, {0, 22}), GOLD);
    // Painted after the blade and grip to hide the gap between them: the blade ends at 9, the grip
    // starts at 12, and the guard covers 7 to 14 on the axis.
    easel.solid(symmetric(polygon("0,7 8,8 12,5 ~13,12 7,12.5 0,14")), GOLD);
    easel.flat(disc(2, {0, 10.5}), RED[2]);
}

Shape arrowShape() {
    return symmetric(polygon("0,-19 17,1 7,1 7,17 0,17"));
}

Shape heartShape() {
    return symmetric(polygon("0,19 ~20,4 20,-7 ~19,-17 10,-17 ~3,-17 0,-10"));
}

Shape shieldShape() {
    return symmetric(polygon("0,-21 ~8,-16 18,-17 ~20,11 0,22"));
}

void heart(const Easel& easel) {
    const Shape shape = heartShape();
    // Well inside a shape the lighting picks shade 2 or 3, depending on height; giving both one
    // colour keeps that step out of the body.
    easel.solid(shape, {RED[0], RED[1], RED[2], RED[2], RED[3]});
    easel.flat(shape - disc(23, {-6, -11}), RED[1]);
    easel.flat(stroke("-15,-6 ~-15,-12 -9,-12", 3.5), PINK[4]);
}

void shield(const Easel& easel) {
    easel.solid(shieldShape(), STEEL);
    const Easel field = easel.scaled(0.76);
    field.flat(shieldShape(), BLUE[2]);
    field.flat(shieldShape() & polygon("0,-30 30,-30 30,30 0,30"), BLUE[1]);
    easel.solid(symmetric(polygon("0,-13 3,-5 11,-2 3,1 0,13")), GOLD);
}

void flame(const Easel& easel) {
    const Shape tongue = polygon(
        "0,22 ~-17,21 -17,6 ~-17,-2 -12,-11 ~-10,-4 -7,-2 ~-9,-15 4,-24 ~1,-14 8,-6 ~12,-8 12,-14 ~19,-4 17,7 ~16,21 "
        "0,22");
    easel.solid(tongue, {FIRE[0], FIRE[0], FIRE[1], FIRE[1], FIRE[2]});
    // The inner tongues move down as they shrink, to keep the feet together: 22 * 0.76 + 4 is 20.7
    // and 22 * 0.55 + 8 is 20.1, close to the outer foot at 22.
    easel.moved(0, 4).scaled(0.76).flat(tongue, FIRE[2]);
    easel.moved(0, 8).scaled(0.55).flat(tongue, FIRE[3]);
    easel.flat(polygon("0,19 ~-9,17 1,6 ~8,17 0,19"), FIRE[4]);
}

void orb(const Easel& easel) {
    easel.solid(disc(20), ICE);
    easel.flat(disc(20), ICE[1]);
    easel.flat(disc(17, {-2, -2}), ICE[2]);
    easel.flat(disc(11, {-4, -5}), ICE[3]);
    easel.flat(disc(5, {-7, -8}), WHITE);
}

void sparkle(const Easel& easel) {
    easel.flat(rosette(polygon("0,-20 5,-4 0,0 -5,-4"), 4), WHITE);
}

void skull(const Easel& easel) {
    easel.solid(symmetric(polygon("0,-20 ~19,-20 19,-2 ~19,8 11,11 11,19 0,19")), BONE);
    easel.flat(
        symmetric(polygon("3,-2 14,-6 ~16,6 8,5 ~3,4 3,-2") | polygon("0,5 3,11 0,11") | stroke("4,15 4,19", 2.2)),
        OUTLINE);
}

void helmet(const Easel& easel) {
    easel.solid(polygon("-2,-12 ~-3,-24 8,-22 ~16,-20 17,-10 ~10,-17 4,-11"), RED);
    easel.solid(symmetric(polygon("0,-15 ~14,-15 14,0 14,13 5,18 0,16")), STEEL);
    easel.flat(symmetric(polygon("0,0 11,-3 11,2 2.5,4 2.5,16 0,16")), OUTLINE);
}

void brazier(const Easel& easel, const Ramp& metal, bool burning) {
    if (burning) {
        // The fire's foot lands at 22 * 0.68 - 9, about 6, and is hidden by the bowl painted
        // afterwards, whose top is at 2.
        flame(easel.moved(0, -9).scaled(0.68));
    } else {
        easel.flat(stroke("-3,-4 ~-9,-9 -3,-13 ~2,-16 -1,-21", 2.5) | stroke("6,-4 ~2,-8 7,-12", 2), STONE[3]);
        easel.solid(disc(5, {-6, 2}) | disc(5, {6, 2}) | disc(5, {0, 1}), RED);
    }
    easel.solid(symmetric(polygon("0,10 3,10 ~3,17 11,19 11,22 0,22")), metal);
    easel.solid(symmetric(polygon("0,2 16,2 ~14,14 0,14")), metal);
    easel.solid(symmetric(polygon("0,1 15,1 20,-5 ~21,5 15,5 0,5")), metal);
}

void padlock(const Easel& easel, bool open) {
    easel.solid(
        stroke(open ? "1,0 1,-11 ~1,-19 9,-19 ~17,-19 17,-11 17,-8" : "-8,0 -8,-9 ~-8,-18 0,-18 ~8,-18 8,-9 8,0", 5),
        STEEL);
    // Shut, the body spans -14 to 14 and covers the ends of both shackle legs. Open, it spans -19
    // to 9 and holds the leg at 1, while the one at 17 hangs free.
    const Easel body = easel.moved(open ? -5 : 0, 8);
    body.solid(plate(28, 22, 3), GOLD);
    body.flat(disc(3.5, {0, -2}) | polygon("0,-4 3,7 -3,7"), OUTLINE);
}

void trophy(const Easel& easel) {
    easel.solid(symmetric(stroke("10,-13 18,-13 ~19,-2 7,1", 3.5)), GOLD);
    easel.solid(symmetric(polygon("0,-18 13,-18 ~13,2 3,5 3,9 8,14 0,14")), GOLD);
    easel.flat(stroke("-7,-14 ~-7,-5 -4,-2", 2.5), GOLD[4]);
    easel.moved(0, 16).solid(plate(22, 6, 1), LEATHER);
}

void podium(const Easel& easel) {
    // The three steps share a foot at 17 and meet side by side: -19 to -7, -7 to 7 and 7 to 19.
    easel.moved(-13, 9).solid(plate(12, 16), STEEL);
    easel.moved(13, 12).solid(plate(12, 10), TAN);
    easel.moved(0, 5).solid(plate(14, 24), GOLD);
    easel.solid(symmetric(polygon("0,-22 3,-16 8,-20 7,-10 0,-10")), GOLD);
    easel.flat(stroke("-2,0 0,-2 0,10", 2.4), GOLD[0]);
}

void endlessLoop(const Easel& easel) {
    easel.solid(symmetric(stroke("0,0 ~7,-9 12,-9 ~19,-8 19,0 ~19,8 12,9 ~7,9 0,0", 6.5)), GOLD);
}

void circlingArrow(const Easel& easel, const Ramp& shades) {
    // Band and head are joined before painting, so that no outline runs between them.
    easel.solid((ring(11, 19) - polygon("0,0 1,-30 30,-30 30,-3")) | polygon("-1,-25 14,-14 -1,-4"), shades);
}

}  // namespace forge::ui
