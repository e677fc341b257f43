// The pictures of the abilities' info dialogs: each shows its ability at work on a slime or two.

#include "interface/emblems.h"
#include "interface/faces.h"
#include "interface/interface.h"

namespace forge::ui {
namespace {

using namespace palette;

// Painted from back to front around the origin, with y growing downwards: legs, tunic, belt, then
// the helmet over the shoulders. The legs and the tunic are given as right halves and mirrored.
void knight(const Easel& easel) {
    easel.solid(symmetric(stroke("3,8 4,12", 4)), LEATHER);
    easel.solid(symmetric(polygon("0,-3 5,-3 9,4 6,5 6,9 0,9")), BLUE);
    easel.flat(stroke("-5,5.5 5,5.5", 1.2), GOLD[3]);
    helmet(easel.moved(0, -7).scaled(0.42));
}

// The scenes pass other shades where green would be lost, as on the green backdrop of the
// whirlwind.
void slime(const Easel& easel, const Ramp& shades = GREEN) {
    easel.solid(symmetric(polygon("0,-6 ~6,-6 7,2 ~8,5 0,5")), shades);
    easel.flat(symmetric(oval(1, 1.6, {2.5, 0})), OUTLINE);
}

// The angles tip the top of each slime away from the knight, so all four seem to be flung
// outwards.
void push(const Easel& easel) {
    easel.flat(ring(14, 16), TEAL[3]);
    easel.flat(ring(19, 22), TEAL[4]);
    knight(easel);
    slime(easel.moved(-18, -17).turned(-35));
    slime(easel.moved(18, -17).turned(35));
    slime(easel.moved(18, 17).turned(130));
    slime(easel.moved(-18, 17).turned(-130));
}

void freeze(const Easel& easel) {
    easel.flat(polygon("-12,2 24,-21 24,22"), withAlpha(ICE[2], 0.55));
    knight(easel.moved(-15, 3));
    const Shape block = polygon("2,15 1,0 6,-8 10,-4 15,-13 22,-2 22,15");
    easel.solid(block, ICE);
    slime(easel.moved(12, 6), TEAL);
    // The same block again, thinly, over the slime: this is what puts the slime inside the ice and
    // not in front of it.
    easel.flat(block, withAlpha(ICE[3], 0.3));
    sparkle(easel.moved(3, -15).scaled(0.3));
}

void inferno(const Easel& easel) {
    easel.flat(oval(23, 13, {0, 8}), withAlpha(FIRE[1], 0.6));
    // This pair comes before the knight and the other flames after him, so that the fire closes
    // around him.
    for (const int x : {-13, 13}) flame(easel.moved(x, -8).scaled(0.4));
    knight(easel.moved(0, -3));
    for (const int x : {-17, 17}) flame(easel.moved(x, 7).scaled(0.4));
    flame(easel.moved(0, 17).scaled(0.32));
}

void bubble(const Easel& easel) {
    // Whatever belongs to the bubble is placed from this centre; the slime and the sparkle are
    // placed from the picture's own. The sparkle at 9,-9 lies 14,-13 from the bubble's centre,
    // about 19 pixels away, just on its rim.
    const Easel centre = easel.moved(-5, 4);
    centre.flat(disc(18), withAlpha(ICE[2], 0.45));
    knight(centre.moved(0, 2));
    centre.solid(ring(17, 19), ICE);
    centre.flat(stroke("-13,-3 ~-12,-10 -7,-12", 2), WHITE);
    slime(easel.moved(17, -17).turned(40));
    sparkle(easel.moved(9, -9).scaled(0.35));
}

void whirlwind(const Easel& easel) {
    // The inner oval is smaller and shifted up and left, so the band is 2 pixels wide at the top
    // and left but 6 at the bottom and right.
    const Shape sweep = oval(23, 12, {0, 4}) - oval(19, 8, {-2, 2});
    easel.flat(sweep, GREEN[4]);
    sword(easel.moved(13, 0).turned(80).scaled(0.45));
    knight(easel);
    // Only the part of the sweep below y = 6 is painted again, over the knight: the blade's path
    // runs behind him and returns in front.
    easel.flat(sweep & polygon("-30,6 30,6 30,30 -30,30"), WHITE);
    slime(easel.moved(-16, -16).turned(-40), RED);
    slime(easel.moved(17, -17).turned(40), RED);
}

void dart(const Easel& easel) {
    shield(easel.moved(13, -10).scaled(0.55));
    easel.flat(stroke("14,-20 11,-14 15,-9 12,0", 1.6), OUTLINE);
    knight(easel.moved(-16, 10));
    easel.flat(stroke("-16,-10 -8,-14", 1.2) | stroke("-1,9 8,4", 1.2), GOLD[4]);
    sword(easel.moved(1, -4).turned(62).scaled(0.52));
    sparkle(easel.moved(13, -10).scaled(0.3));
}

// The easel paints straight into the picture, so the tile must be there before the action is drawn
// over it.
Canvas scene(Emblem action, const Ramp& backdrop) {
    Canvas picture = tile(BUTTON_SIZE, GOLD, backdrop);
    action(Easel(picture));
    return picture;
}

}  // namespace

void addAbilityScenes(Gallery& gallery) {
    gallery.add("UI/abilityPics.png", sheet({scene(push, TEAL), scene(freeze, BLUE), scene(inferno, RED),
                                             scene(bubble, PURPLE), scene(whirlwind, GREEN), scene(dart, LEATHER)},
                                            3, 2));
}

}  // namespace forge::ui
