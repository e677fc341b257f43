// The application's icon: the sword, planted in the pillar above the clouds.

#include "interface/emblems.h"
#include "interface/faces.h"
#include "interface/interface.h"

namespace forge::ui {
namespace {

using namespace palette;

// How far below the centre the blade enters the stone: the middle of the pillar's top.
constexpr int BURIED_FROM = 4;

// Inside the frame.
const Shape INSIDE = plate(50, 50, 5);

// A column, not a pedestal: a broad fluted shaft under a top with the arena's dark rim, lit from the upper left.
void pillar(const Easel& easel) {
    const Vec top{0, BURIED_FROM};
    easel.solid(polygon("-16,4 16,4 15,27 -15,27") & INSIDE, STONE);
    easel.flat(polygon("-13,9 -8,9 -8,27 -13,27") & INSIDE, STONE[3]);
    easel.flat(polygon("8,9 14,9 14,27 8,27") & INSIDE, STONE[1]);
    easel.flat(symmetric(stroke("3.5,9 3.5,27", 1) | stroke("10,9 9.5,27", 1)) & INSIDE, STONE[0]);
    easel.solid(oval(20, 6.5, {top.x, top.y + 3}), STONE);
    easel.flat(oval(20, 6.5, {top.x, top.y + 3}) - oval(20, 6.5, top), STONE[1]);
    easel.flat(oval(19, 5.5, top), STONE[4]);
    easel.flat(oval(19, 5.5, top) - oval(17, 4.8, top), STONE[3]);
    easel.flat(oval(15.5, 4.2, top) - oval(14.3, 3.8, top), STONE[2]);
}

// Two banks, the far one bluer, that the shaft sinks into.
void clouds(const Easel& easel) {
    const Shape far =
        disc(5, {-21, 18}) | disc(6, {-13, 22}) | disc(5, {14, 22}) | disc(6, {22, 18}) | oval(26, 3, {0, 24});
    easel.bevelled(far & INSIDE, {ICE[1], ICE[2], ICE[2], ICE[3], ICE[3]});
    const Shape near = disc(6, {-19, 24}) | disc(4.5, {-9, 26}) | disc(4, {0, 27}) | disc(4.5, {10, 26}) |
                       disc(6, {20, 23}) | oval(26, 2, {0, 27});
    easel.bevelled(near & INSIDE, {ICE[2], ICE[3], ICE[3], WHITE, WHITE});
}

// Light rising behind the hilt.
void glow(const Easel& easel) {
    for (const double radius : {17.0, 13.0, 9.0}) {
        easel.flat(disc(radius, {0, -10}) & INSIDE, withAlpha(ICE[3], 0.22));
    }
}

}  // namespace

void addApplicationIcon(Gallery& gallery) {
    Canvas icon = tile(BUTTON_SIZE, GOLD, {BLUE[1], BLUE[2], BLUE[4], WHITE, WHITE});
    const Easel easel(icon);
    glow(easel);
    pillar(easel);
    clouds(easel);
    Canvas blade(BUTTON_SIZE, BUTTON_SIZE / 2 + BURIED_FROM);
    // Upside down, its flat halves would be lit from the right: swap their shades.
    sword(Easel(blade).moved(0, 12).turned(180).scaled(0.86), {STEEL[0], STEEL[1], STEEL[4], STEEL[3], STEEL[2]});
    icon.stamp(blade, 0, 0);
    easel.flat(stroke("-5,4.5 5,4.5", 1), STONE[0]);
    sparkle(easel.moved(14, -9).scaled(0.32));
    sparkle(easel.moved(-15, -4).scaled(0.24));
    gallery.add("icon.png", icon.scaled(4));
}

}  // namespace forge::ui
