/*
 * Paints small emblems, each from a fixed recipe of shapes in easel coordinates, with x to the
 * right and y down. A recipe works from back to front: what is painted later lies over what came
 * before, so the order of the calls is part of the drawing. Moving, turning or scaling an easel
 * yields another one to paint through and leaves the one passed in as it was, so the parts of an
 * emblem can have frames of their own. The functions keep no state between calls.
 */
#include "interface/powerIcons.h"

#include "interface/emblems.h"

namespace forge::ui::powers {

using namespace palette;

void push(const Easel& easel) {
    easel.flat(symmetric(stroke("14,-15 ~23,-2 14,13", 2.6)), TEAL[4]);
    easel.flat(symmetric(stroke("19,-18 ~27,-2 19,17", 1.8)), TEAL[3]);
    // Painted before the hand: it begins at y 12.5 and the palm reaches down to 14, which hides
    // its upper edge.
    easel.moved(0, 17).solid(plate(15, 9, 1), GOLD);
    // The strokes start well inside the palm, which spans y -6 to 14, so that joining them leaves
    // no gap at the knuckles.
    const Shape fingers = stroke("-7,0 -9.5,-14", 4.2) | stroke("-2,0 -3.5,-19", 4.2) | stroke("2,0 2.5,-18", 4.2) |
                          stroke("6,0 8.5,-12", 4) | stroke("-6,9 -14,0", 4.6);
    easel.solid(fingers | oval(9.5, 10, {0, 4}), IVORY);
    easel.flat(disc(4.5, {0, 4}), TEAL[2]);
    easel.flat(disc(2.5, {0, 4}), TEAL[4]);
}

void freeze(const Easel& easel) {
    // One arm, pointing up from the origin; the rosette repeats it every 60 degrees.
    const Shape arm = stroke("0,0 0,-21", 4) | stroke("-6,-18 0,-12 6,-18", 3.2);
    // The ramp is moved up one shade, with the lightest given twice to keep five entries.
    easel.solid(rosette(arm, 6) | disc(7), {ICE[1], ICE[2], ICE[3], ICE[4], ICE[4]});
    easel.flat(rosette(polygon("0,-5 2,0 -2,0"), 6), ICE[1]);
}

void bubble(const Easel& easel) {
    // Lies behind the helmet so as not to tint it. The ring painted later runs from 19.5 to 22.5
    // and so covers this disc's edge at 22.
    easel.flat(disc(22), withAlpha(ICE[2], 0.45));
    helmet(easel.moved(0, 2).scaled(0.72));
    easel.solid(ring(19.5, 22.5), ICE);
    easel.flat(stroke("-15,-3 ~-14,-13 -6,-15", 3) | disc(1.6, {-15, 3}), WHITE);
    easel.flat(stroke("16,4 ~14,13 6,16", 1.6), PINK[3]);
}

void whirlwind(const Easel& easel) {
    constexpr Ramp GUST{GREEN[2], GREEN[3], GREEN[4], WHITE, WHITE};
    // From the narrow foot upwards, each oval overlaps the one before: this one spans y 17 to 23,
    // the next 10 to 18.
    easel.solid(oval(4, 3, {-3, 20}), GUST);
    easel.solid(oval(7.5, 4, {1, 14}), GUST);
    easel.solid(oval(11, 5, {3, 7}), GUST);
    easel.solid(oval(15.5, 6, {1, -2}), GUST);
    easel.solid(oval(21, 8, {0, -12}), GUST);
    easel.flat(oval(15, 4, {0, -13}), GREEN[1]);
    easel.flat(oval(10, 2.4, {1, -12}), GREEN[0]);
    easel.flat(stroke("-20,0 ~-20,7 -13,9", 1.8) | stroke("20,5 ~20,11 14,14", 1.8) | stroke("-14,14 -10,17", 1.8),
               GREEN[4]);
}

void dart(const Easel& easel) {
    const Easel target = easel.moved(10, -10);
    target.solid(disc(13), IVORY);
    // Leaves ivory showing between 4 and 7 and outside 10.5.
    target.flat(ring(7, 10.5) | disc(4), RED[2]);
    const Easel flight = easel.turned(45);
    flight.flat(symmetric(stroke("9,2 9,10", 1.6) | stroke("15,6 15,17", 1.6) | stroke("7,21 7,26", 1.6)), GOLD[4]);
    sword(flight.moved(0, 7).scaled(0.84));
}

void lastStand(const Easel& easel) {
    const Easel wounded = easel.moved(0, 5).scaled(0.74);
    // The swords go first, so that the heart hides the place where they cross.
    for (const int degrees : {-45, 45}) sword(easel.turned(degrees).scaled(1.05));
    wounded.solid(heartShape(), IRON);
    // The polygon is a box with a jagged top edge near y 0. Cutting it with the heart keeps the
    // red within the iron outline and leaves the upper part iron.
    wounded.bevelled(heartShape() & polygon("-22,2 -9,-2 -3,3 5,-3 11,2 22,-1 22,22 -22,22"), RED);
    wounded.flat(stroke("0,-10 -3,-5 2,0 -2,6 1,11", 1.8), GOLD[3]);
}

void backstab(const Easel& easel) {
    const Easel victim = easel.moved(-8, 1);
    sword(easel.moved(7, -4).turned(225).scaled(0.84));
    victim.solid(polygon("-12,22 ~-14,4 -5,-1 3,-2 ~10,6 10,22"), GREEN);
    victim.solid(stroke("-3,6 -6,13 -12,11", 5), GREEN);
    victim.solid(disc(2.8, {-12, 10}), SKIN);
    victim.solid(disc(8, {-4, -9}), SKIN);
    victim.solid(polygon("-14,-12 ~-11,-21 -3,-20 ~7,-18 6,-2 -2,-3 -3,-11"), STEEL);
    victim.flat(oval(1.1, 2, {-8, -8}), OUTLINE);
    // Each point of the star reaches past the origin to y 1, so the seven copies overlap in the
    // middle instead of leaving a hole.
    easel.moved(0, 5).solid(rosette(polygon("0,-7 2,-2 0,1 -2,-2"), 7), RED);
}

void regen(const Easel& easel) {
    heart(easel.moved(-2, 2).scaled(0.95));
    easel.moved(12, 12).solid(plate(20, 8) | plate(8, 20), GREEN);
    sparkle(easel.moved(16, -17).scaled(0.35));
}

void might(const Easel& easel) {
    easel.solid(polygon("-18,5 ~-15,-5 -7,-4 ~1,-3 4,6 ~9,0 8,-9 16,-11 ~23,2 21,15 ~19,19 12,19 ~-4,23 -18,16"), SKIN);
    easel.flat(stroke("-13,10 ~-4,15 4,6", 1.4) | stroke("10,11 ~14,6 13,0", 1.2), SKIN[1]);
    easel.flat(stroke("-12,2 ~-9,-2 -5,-1", 2), SKIN[4]);
    easel.solid(polygon("-23,1 -15,1 ~-18,10 -14,20 -23,20"), BLUE);
    const Easel fist = easel.moved(7, -15).turned(-18);
    fist.solid(plate(17, 13, 3), SKIN);
    fist.flat(stroke("-8,-2 -2,-2", 1.1) | stroke("-8,2 -2,2 1,4", 1.1), SKIN[0]);
    easel.moved(13, -6).turned(-18).solid(plate(14, 5), GOLD);
    sparkle(easel.moved(-13, -15).scaled(0.36));
}

void magnet(const Easel& easel) {
    const Easel tilted = easel.moved(-4, 4).turned(45);
    // The right half of a U: the leg spans x 7 to 17 and the bend y 8 to 18, so it is 10 thick in
    // both. The tips below start at y -8, right where the legs end.
    tilted.solid(symmetric(polygon("0,18 ~17,18 17,0 17,-8 7,-8 7,0 ~7,8 0,8")), RED);
    tilted.solid(symmetric(polygon("7,-15 17,-15 17,-8 7,-8")), IVORY);
    tilted.flat(stroke("0,-4 0,-13", 1.5) | symmetric(stroke("14,-19 10,-22", 1.5)), ICE[3]);
    orb(easel.moved(14, -14).scaled(0.36));
}

void reflektor(const Easel& easel) {
    shield(easel.moved(-9, 1).scaled(0.8));
    // The stroke ends inside the triangle, which joins the arrow's shaft to its head.
    easel.solid(stroke("21,18 6,2 16,-11", 4) | polygon("23,-20 8,-16 21,-5"), GOLD);
    sparkle(easel.moved(4, 2).scaled(0.5));
}

void bloodlust(const Easel& easel) {
    const Easel drop = easel.moved(5, 0);
    easel.solid(stroke("-19,-6 -8,-6", 3) | stroke("-22,3 -10,3", 3) | stroke("-19,12 -10,12", 3), GOLD);
    drop.solid(symmetric(polygon("0,-23 ~3,-13 11,-4 ~17,3 15,11 ~12,21 0,21")), RED);
    drop.flat(symmetric(polygon("2,3 11,-1 9,5 3,5")), GOLD[4]);
    // The mouth has to precede the teeth, which are painted inside it.
    drop.flat(symmetric(polygon("0,10 10,8 ~8,17 0,17")), OUTLINE);
    drop.flat(symmetric(polygon("2.5,9.5 8,8.5 5.5,16")), WHITE);
}

void cripple(const Easel& easel) {
    easel.moved(13, -14).solid(ring(5, 9), GOLD);
    easel.moved(3, -11).turned(-20).solid(plate(12, 8, 2) - plate(6, 2), STEEL);
    easel.moved(-3, -5).turned(-60).solid(plate(12, 8, 2) - plate(6, 2), STEEL);
    // Comes after the links, to cover the end of the lower one.
    easel.solid(disc(13, {-8, 9}), IRON);
    easel.flat(stroke("-16,7 ~-15,2 -10,1", 2.5), STEEL[3]);
    easel.moved(14, 13).turned(180).scaled(0.48).solid(arrowShape(), RED);
}

void energy(const Easel& easel) {
    easel.solid(polygon("-3,-22 13,-22 5,-6 16,-6 -9,24 -3,3 -14,3"), GOLD);
    sparkle(easel.moved(-15, -13).scaled(0.3));
    sparkle(easel.moved(14, 12).scaled(0.35));
}

void eagle(const Easel& easel) {
    easel.solid(symmetric(polygon("0,8 4,8 9,20 4,19 0,23")), IVORY);
    easel.solid(
        symmetric(polygon("3,-3 ~12,-6 14,-14 ~18,-20 24,-21 22,-13 25,-12 21,-6 24,-4 18,0 20,4 13,5 14,9 3,8")), TAN);
    easel.flat(symmetric(stroke("12,-2 20,-5", 1) | stroke("15,-8 21,-12", 1) | stroke("9,2 16,1", 1)), TAN[0]);
    easel.solid(symmetric(polygon("0,-6 6,-6 ~8,6 0,14")), LEATHER);
    // The beak's root at x 3 is covered by the head, painted next. Neither is mirrored, so the
    // bird looks to one side.
    easel.solid(polygon("3,-16 ~12,-16 11,-8 8,-11 3,-10"), GOLD);
    easel.solid(polygon("-6,-2 ~-7,-18 0,-18 ~4,-18 5,-15 4,-10 6,-2 3,-4 0,0 -3,-4"), IVORY);
    easel.flat(disc(1.3, {1, -14}), OUTLINE);
}

void attack(const Easel& easel) {
    sword(easel.turned(45));
}

void movement(const Easel& easel) {
    easel.solid(polygon("-7,-14 8,-14 6,3 ~10,8 18,9 ~23,12 21,17 -9,17 ~-10,9 -6,3"), TAN);
    // Overlaps the boot by one unit, from y 16 to 17, so no gap shows above the sole.
    easel.moved(6, 18).solid(plate(32, 4, 1), LEATHER);
    easel.moved(0, -15).solid(plate(20, 7, 1), GOLD);
    easel.solid(polygon("0,1 ~0,-8 -10,-11 -23,-17 -20,-9 -16,-7 -22,-6 -17,-1 -12,-1 -16,3 ~-6,7 0,1"), IVORY);
}

}  // namespace forge::ui::powers
