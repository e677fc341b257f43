// The application's icon: the sword, planted in the pillar above the clouds.

#include "interface/emblems.h"
#include "interface/faces.h"
#include "interface/interface.h"

namespace forge::ui {
namespace {

using namespace palette;

// How far below the centre the blade enters the stone.
constexpr int BURIED_FROM = 10;

void pillar(const Easel& easel) {
    easel.solid(polygon("-15,10 15,10 14,24 -14,24"), STONE);
    easel.flat(symmetric(stroke("3,16 3,24", 1) | stroke("9,16 9,24", 1)), STONE[0]);
    easel.solid(oval(18, 5.5, {0, 12}) | oval(18, 5.5, {0, 9}), STONE);
    easel.flat(oval(18, 5.5, {0, 9}), STONE[4]);
    easel.flat(oval(12, 3.5, {0, 9}) - oval(10, 2.5, {0, 9}), STONE[3]);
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
    Canvas blade(BUTTON_SIZE, BUTTON_SIZE / 2 + BURIED_FROM);
    sword(Easel(blade).moved(0, 9).turned(180).scaled(0.84));
    icon.stamp(blade, 0, 0);
    easel.flat(stroke("-5,10.5 5,10.5", 1), STONE[0]);
    sparkle(easel.moved(13, -5).scaled(0.3));
    sparkle(easel.moved(-14, -3).scaled(0.22));
    gallery.add("icon.png", icon.scaled(4));
}

}  // namespace forge::ui
