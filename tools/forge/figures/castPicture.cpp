/*
 * Builds the group portrait: it fills a small scene with sky, stamps the pillar, then adds the
 * cast one by one and enlarges the result at the end. Positions in the table count from the
 * pillar's middle, and the table's order is the painting order, so a later sitter covers an
 * earlier one.
 */
#include "figures/castPicture.h"

#include <fmt/core.h>

#include "paint/field.h"

#include <string_view>

namespace forge {
namespace {

constexpr int WIDTH = 480;
constexpr int HEIGHT = 400;
constexpr int CENTRE_X = WIDTH / 2;
constexpr int CENTRE_Y = 194;
constexpr int ZOOM = 3;

struct Sitter {
    std::string_view sheet;
    // Counts from 1, along the rows of the sheet.
    int frame;
    int x, y;       // from the middle of the pillar
    int cell = 64;  // in pixels
    // Also the drop of the shadow, so 0 means that none is drawn.
    int feet = 12;  // below the middle of the cell; 0 for one who flies
};

// From the back row to the front.
// clang-format off
constexpr Sitter SITTERS[] = {
    {"bossBat", 1, -150, -150, 64, 0}, {"bat", 1, -192, -118, 32, 0}, {"eagle", 1, 170, -146, 64, 0},
    {"bird", 1, 206, -84, 48, 0},
    {"darkKnight", 22, -52, -140}, {"necromancer", 7, 0, -150}, {"redWizardSprite", 7, 54, -140},
    {"bigSlime", 1, -116, -88, 64, 16}, {"blueSoldierShieldSprite", 1, -66, -92}, {"bossFanatic", 28, -22, -98},
    {"bossArcher", 1, 24, -98}, {"brawler", 19, 70, -92, 64, 14}, {"bigRedSlime", 1, 122, -86, 64, 16},
    {"golem", 1, -138, -30, 64, 19}, {"berserker", 19, -92, -38, 64, 14}, {"soldierShield3", 1, 92, -38},
    {"bear", 1, 138, -30, 64, 16},
    {"skeleton", 4, -144, 22}, {"skeletonArcher", 18, -104, 16}, {"soldierShield2", 1, 104, 16},
    {"soldierShield1", 1, 144, 22},
    {"wizardSprite", 6, -128, 70}, {"archerSprite", 18, -88, 64}, {"soldier1", 4, 88, 64}, {"fanatic", 28, 128, 70},
    {"greenSlime", 1, -48, 74, 16, 6}, {"lootGnome", 1, 0, 70, 32, 11}, {"redSlime", 1, 48, 74, 16, 6},
    {"barbarian", 4, -92, 112}, {"zelkor", 28, 92, 112}, {"valkyrieShield", 1, -54, 126}, {"dwarfShield", 1, 54, 126},
    {"ninja", 1, 20, 138}, {"heroShield", 28, -16, 138},
};
// clang-format on

void stampCentred(Canvas& scene, const Canvas& picture, int x, int y) {
    scene.stamp(picture, CENTRE_X + x - picture.width() / 2, CENTRE_Y + y - picture.height() / 2);
}

Canvas frameOf(const Canvas& sheet, const Sitter& sitter) {
    // The sheet must be at least one cell wide, or the remainder below divides by zero.
    const int columns = sheet.width() / sitter.cell;
    const int index = sitter.frame - 1;
    Canvas frame(sitter.cell, sitter.cell);
    // Slides the sheet so that the wanted cell lies over the frame, which crops the rest. With 8
    // columns of 64 pixels, frame 22 has index 21, so column 5 and row 2, and the offset is -320,
    // -128.
    frame.stamp(sheet, -(index % columns) * sitter.cell, -(index / columns) * sitter.cell);
    return frame;
}

}  // namespace

Canvas castPicture(const Gallery& gallery) {
    const Canvas& sky = gallery.picture("Art/sky.png");
    Canvas scene = paintField(WIDTH, HEIGHT, [&sky](Vec point) { return sampleAt(sky, point); });
    stampCentred(scene, gallery.picture("Art/pillar_01.png"), 0, 0);
    for (const Sitter& sitter : SITTERS) {
        const bool flying = sitter.feet == 0;
        // The shadow goes down before its owner, and over those already standing behind.
        if (!flying) stampCentred(scene, gallery.picture("Art/shadow.png"), sitter.x, sitter.y + sitter.feet);
        const Canvas& sheet = gallery.picture(fmt::format("Art/{}.png", sitter.sheet));
        stampCentred(scene, frameOf(sheet, sitter), sitter.x, sitter.y);
    }
    return scene.scaled(ZOOM);
}

}  // namespace forge
