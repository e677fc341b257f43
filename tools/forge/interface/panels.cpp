// The framed backgrounds of the dialogs and menus, and the banner.

#include <cmath>

#include "interface/emblems.h"
#include "interface/interface.h"

namespace forge::ui {
namespace {

using namespace palette;

constexpr int DIALOG_WIDTH = 320;
constexpr int TITLE_HEIGHT = 33;
// The class and sacrifice dialogs set their titles lower.
constexpr int LOW_TITLE_HEIGHT = 37;

struct Livery {
    Ramp frame;
    Ramp gem;
    Rgba cloth;
};

// The game tints this one pale blue. Its cloth is dark enough for white text.
constexpr Livery TINTED{NEUTRAL, ICE, rgb(0x565678)};
constexpr Livery CLASS{GOLD, TEAL, rgb(0x2d4e5d)};
constexpr Livery SACRIFICE{GOLD, RED, rgb(0x571a24)};

constexpr double LOZENGE = 16;

bool isRaised(Vec point) {
    const double fromKnot = std::abs(std::remainder(point.x, LOZENGE)) + std::abs(std::remainder(point.y, LOZENGE));
    return fromKnot < LOZENGE / 2 - 0.5;
}

// A quilt of faint lozenges that darkens in steps towards the foot.
Rgba quilt(Rgba cloth, Vec point, int height) {
    const double depth = std::floor((point.y / height + 0.5) * 6 + (isRaised(point) ? 0 : 0.8));
    return mix(cloth, OUTLINE, depth * 0.06);
}

// The same lozenges in one shade from top to bottom, so that any stretch of the cloth matches any other.
Rgba evenQuilt(Rgba cloth, Vec point, int /*height*/) {
    return mix(cloth, OUTLINE, isRaised(point) ? 0.12 : 0.18);
}

// Drawn for the top left corner of a frame, whose tip is at the origin.
void cornerPiece(const Easel& easel, const Livery& livery) {
    easel.solid(polygon("1,4 4,1 25,1 29,5 22,9 ~13,8 15,15 ~8,13 9,22 5,29 1,25"), livery.frame);
    easel.moved(8, 8).solid(plate(8, 8, 3), livery.gem);
}

using Cloth = Rgba (*)(Rgba cloth, Vec point, int height);

Canvas panel(int width, int height, const Livery& livery, int titleHeight = TITLE_HEIGHT, Cloth cloth = quilt) {
    Canvas picture(width, height);
    const Easel easel(picture);
    const Shape field = plate(width - 14, height - 14);
    easel.shaded(field, [&](Vec point) { return cloth(livery.cloth, point, height); });
    easel.flat(field - plate(width - 20, height - 20), withAlpha(OUTLINE, 0.35));
    if (titleHeight > 0) {
        picture.fillRect(7, 7, width - 14, titleHeight - 7, mix(livery.cloth, OUTLINE, 0.62));
        picture.fillRect(7, titleHeight, width - 14, 1, withAlpha(livery.frame[2], 0.55));
    }
    easel.solid(plate(width - 4, height - 4, 3) - field, livery.frame);
    for (int corner = 0; corner < 4; ++corner) {
        const bool upright = corner % 2 == 0;
        const Easel facing = easel.turned(90 * corner);
        cornerPiece(facing.moved(-(upright ? width : height) / 2.0, -(upright ? height : width) / 2.0), livery);
    }
    return picture;
}

// The class's figure stands in the pool of light.
Canvas classPanel() {
    Canvas picture = panel(DIALOG_WIDTH, 196, CLASS, LOW_TITLE_HEIGHT);
    const Easel niche = Easel(picture).moved(0, 70 - picture.height() / 2);  // NOLINT(bugprone-integer-division)
    for (const int radius : {29, 25, 20}) niche.flat(disc(radius), withAlpha(TEAL[3], 0.14));
    niche.solid(symmetric(polygon("40,0 46,-5 52,-1.5 110,0 52,1.5 46,5")), GOLD);
    return picture;
}

// The settings write the high score across the middle of its title band, so that only the ends carry an ornament:
// two faint rules that point inwards.
Canvas pausePanel() {
    Canvas picture = panel(270, 284, TINTED);
    const Shape rule = polygon("62,0 66,-3 70,-1 104,0 70,1 66,3");
    Easel(picture)
        .moved(0, 20 - picture.height() / 2)  // NOLINT(bugprone-integer-division): on whole pixels
        .flat(symmetric(rule), mix(TINTED.cloth, OUTLINE, 0.15));
    return picture;
}

// The device's popups are drawn at any size from this one: its corners as they are, and its sides and middle repeated
// a whole number of lozenges at a time. So the sides of its frame keep one shade from top to bottom.
Canvas popupPanel() {
    constexpr int FRAME = 8;    // across, with its outline
    constexpr int CORNER = 32;  // of the bottom corners' pieces, up from the foot
    Canvas picture = panel(128, 130, TINTED, TITLE_HEIGHT, evenQuilt);
    const int firstSideRow = TITLE_HEIGHT + 1;
    for (int y = firstSideRow + 1; y < picture.height() - CORNER; ++y) {
        for (int x = 0; x < FRAME; ++x) {
            picture.set(x, y, picture.at(x, firstSideRow));
            const int mirrored = picture.width() - 1 - x;
            picture.set(mirrored, y, picture.at(mirrored, firstSideRow));
        }
    }
    return picture;
}

// Repeats without a seam from left to right.
Canvas boostStrip() {
    Canvas strip(240, 80);
    const Easel easel(strip);
    easel.shaded(plate(strip.width(), strip.height()),
                 [&](Vec point) { return quilt(mix(TINTED.cloth, OUTLINE, 0.4), point, strip.height()); });
    int y = 0;
    for (const Rgba color : {OUTLINE, NEUTRAL[4], NEUTRAL[3], NEUTRAL[1], OUTLINE}) {
        strip.fillRect(0, y++, strip.width(), 1, color);
    }
    return strip;
}

// The game writes above the picture's middle, so the cloth hangs high and its tails low.
Canvas banner() {
    Canvas picture(368, 40);
    const Easel easel = Easel(picture).moved(0, -4);
    easel.solid(symmetric(polygon("156,-4 183,-4 176,9 183,22 156,22")), {RED[0], RED[0], RED[1], RED[1], RED[2]});
    easel.solid(symmetric(polygon("156,14 170,14 156,22")), {RED[0], RED[0], RED[0], RED[0], RED[0]});
    easel.solid(plate(340, 30), GOLD);
    easel.flat(plate(336, 26), OUTLINE);
    easel.shaded(plate(334, 24), [](Vec point) { return quilt(IRON[1], point, 24); });
    return picture;
}

Canvas buttonDisc() {
    Canvas picture(68, 68);
    Easel(picture).solid(disc(33), NEUTRAL);
    return picture.scaled(2);
}

// Black along the screen's edge, rounding off the corners of what stays visible.
Canvas bezel() {
    constexpr int STRIP = 32;
    constexpr int RADIUS = 24;
    Canvas picture(79, 320);
    const Easel easel = Easel(picture).moved(STRIP + RADIUS - picture.width() / 2.0, 0);
    const double reach = picture.height() / 2.0 - RADIUS;
    const Shape opening = plate(2 * RADIUS, 2 * reach) | disc(RADIUS, {0, -reach}) | disc(RADIUS, {0, reach});
    easel.flat(Shape{[](Vec point) { return point.x < 0; }} - opening, rgb(0x000000));
    return picture;
}

}  // namespace

void addPanels(Gallery& gallery) {
    gallery.add("UI/dialogBG.png", panel(DIALOG_WIDTH, 144, TINTED));
    gallery.add("UI/dialogBGLarge.png", panel(DIALOG_WIDTH, 208, TINTED));
    gallery.add("UI/classDialogBG.png", classPanel());
    gallery.add("UI/sacrificeDialogBG.png", panel(DIALOG_WIDTH, 228, SACRIFICE, LOW_TITLE_HEIGHT));
    gallery.add("UI/circleBG.png", buttonDisc());
    gallery.add("UI/popupBG.png", popupPanel());

    gallery.add("UI/pauseMenuBG.png", pausePanel());
    gallery.add("UI/pauseMenuBGSide.png", panel(80, 156, TINTED, 0));
    gallery.add("UI/pauseMenuBGMask.png", Canvas(250, 240, WHITE));

    gallery.add("UI/boostsBG.png", boostStrip());
    gallery.add("UI/flashTextBG.png", banner());
    gallery.add("UI/iphoneXbezel.png", bezel());
}

}  // namespace forge::ui
