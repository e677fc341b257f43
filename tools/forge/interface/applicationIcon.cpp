// The application's icon: the sword, planted in the pillar above the clouds.

#include "interface/emblems.h"
#include "interface/faces.h"
#include "interface/interface.h"

namespace forge::ui {
namespace {

using namespace palette;

void pillar(const Easel& easel) {
    easel.solid(polygon("-14,14 14,14 13,25 -13,25"), STONE);
    easel.flat(symmetric(stroke("3,18 3,24", 1) | stroke("9,18 9,24", 1)), STONE[0]);
    easel.solid(symmetric(polygon("0,7 ~17,7 19,11 19,14 ~16,19 0,19")), STONE);
    easel.flat(symmetric(polygon("0,7 ~17,7 19,11 ~16,15 0,15")), STONE[4]);
}

void clouds(const Easel& easel) {
    const Shape bank = disc(7, {-21, 20}) | disc(6, {-12, 25}) | disc(5, {-3, 27}) | disc(5, {7, 27}) |
                       disc(6, {15, 24}) | disc(7, {23, 19});
    easel.bevelled(bank & plate(50, 50, 5), {ICE[2], ICE[3], ICE[3], WHITE, WHITE});
}

}  // namespace

void addApplicationIcon(Gallery& gallery) {
    Canvas icon = tile(BUTTON_SIZE, GOLD, {BLUE[1], BLUE[2], BLUE[4], WHITE, WHITE});
    const Easel easel(icon);
    pillar(easel);
    clouds(easel);
    sword(easel.moved(0, -6).turned(180).scaled(0.92));
    easel.flat(polygon("-6,13 6,13 6,15 -6,15"), STONE[4]);
    sparkle(easel.moved(13, -5).scaled(0.3));
    sparkle(easel.moved(-14, 1).scaled(0.22));
    gallery.add("icon.png", icon.scaled(4));
}

}  // namespace forge::ui
