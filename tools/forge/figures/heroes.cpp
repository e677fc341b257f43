// The six classes, and the hero in December.

#include "figures/arms.h"
#include "figures/figures.h"
#include "figures/heroHeads.h"
#include "figures/layouts.h"

namespace forge {
namespace {

using namespace figures;
using namespace palette;

constexpr Ramp AUBURN = ramp(0x47202e, 0x77352b, 0xad5529, 0xdb8436, 0xf7bb62);
constexpr Ramp NIGHT = ramp(0x1e1938, 0x2a2a58, 0x3b4180, 0x5663a8, 0x8695cf);

// The looks here carry both shield and weapon, and paintClass takes them off for the other sheets.
// cloth, accent and glow are not named, so the shield and sleeves are BLUE, the cape RED and the
// glow ICE by default.
constexpr Look HERO{.head = heads::CIRCLET,
                    .restingFace = faces::CALM,
                    .cape = bodies::CAPE,
                    .pauldron = bodies::PAULDRON,
                    .shield = arms::HEATER,
                    .weapon = arms::SWORD,
                    .hair = AUBURN,
                    .legs = BONE};

// With cloth RED and accent RED by default, cape and shield would both be RED, so each is named to
// turn GREEN.
constexpr Look HOLIDAY_HERO{.head = heads::WINTER_CAP,
                            .restingFace = faces::CALM,
                            .cape = bodies::CAPE,
                            .pauldron = bodies::FUR,
                            .shield = arms::HEATER,
                            .weapon = arms::SWORD,
                            .hair = AUBURN,
                            .cloth = RED,
                            .capeColor = GREEN,
                            .shieldColor = GREEN,
                            .legs = BONE};

constexpr Look BARBARIAN{.build = BURLY,
                         .head = heads::MANE,
                         .torso = bodies::PELT,
                         .pauldron = bodies::FUR,
                         .shield = arms::TARGE,
                         .weapon = arms::CLEAVER,
                         .hair = IRON,
                         .cloth = RED,
                         .sleeves = SKIN,
                         .forearms = LEATHER,
                         .legs = SKIN};

// The cape turns TEAL through accent. STEEL forearms leave the hands in the colour of the skin, as
// each copies skin on its own.
constexpr Look VALKYRIE{.head = heads::WINGED_HELM,
                        .restingFace = faces::CALM,
                        .torso = bodies::CUIRASS,
                        .cape = bodies::CAPE,
                        .shield = arms::TARGE,
                        .weapon = arms::SWORD,
                        .hair = GOLD,
                        .cloth = TEAL,
                        .accent = TEAL,
                        .sleeves = SKIN,
                        .forearms = STEEL,
                        .legs = SKIN,
                        .boots = STEEL};

constexpr Look NINJA{.head = heads::MASK,
                     .shield = arms::BUCKLER,
                     .weapon = arms::SABRE,
                     .hair = IRON,
                     .cloth = NIGHT,
                     .trim = RED,
                     .forearms = BONE,
                     .legs = NIGHT,
                     .boots = IRON};

// SQUAT lowers the chin, neck and hip, and its reach of 0.9 shortens the poses: a hand 10 pixels
// from the shoulder ends up at 9.
constexpr Look DWARF{.build = SQUAT,
                     .head = heads::HORNS_AND_BEARD,
                     .torso = bodies::CUIRASS,
                     .pauldron = bodies::PAULDRON,
                     .shield = arms::TARGE,
                     .weapon = arms::CLEAVER,
                     .hair = ramp(0x5e1f2c, 0x9c3324, 0xd45a24, 0xf58a33, 0xffc266),
                     .cloth = GREEN,
                     .hands = LEATHER};

// The TAN skin reaches the hands, while the forearms are GOLD. The cape takes PURPLE from accent,
// but the shield would copy the BONE cloth and so is named.
constexpr Look ZELKOR{.head = heads::SUN_CROWN,
                      .torso = bodies::CUIRASS,
                      .cape = bodies::CAPE,
                      .pauldron = bodies::PAULDRON,
                      .shield = arms::KITE,
                      .weapon = arms::SWORD,
                      .skin = TAN,
                      .hair = STEEL,
                      .cloth = BONE,
                      .accent = PURPLE,
                      .metal = GOLD,
                      .blade = ICE,
                      .shieldColor = PURPLE,
                      .forearms = GOLD,
                      .legs = BONE,
                      .boots = GOLD};

// Works on its own copy, so the look that the caller holds keeps its shield.
Look withoutShield(Look look) {
    look.shield = {};
    return look;
}

// The trail goes with the weapon: with the swing left at 21, a strike could still leave one behind
// an empty hand.
Look withoutSword(Look look) {
    look.weapon = {};
    look.swing = 0;
    return look;
}

// Paints a class in four states of gear, told apart by file name: "dwarf" gives dwarf.png,
// dwarfShield.png, dwarfNoSword.png and dwarfNoSwordShield.png. All four come from heroSheet, so a
// frame number means the same pose in each. The look has to bring both shield and weapon, or some
// of the sheets would turn out alike.
void paintClass(Gallery& gallery, const std::string& name, const Look& look) {
    const std::string stem = "Art/" + name;
    gallery.add(stem + ".png", heroSheet(withoutShield(look)));
    gallery.add(stem + "Shield.png", heroSheet(look));
    gallery.add(stem + "NoSword.png", heroSheet(withoutSword(withoutShield(look))));
    gallery.add(stem + "NoSwordShield.png", heroSheet(withoutSword(look)));
}

}  // namespace

// Each name here becomes the stem of four files, so renaming one renames all four.
void paintHeroes(Gallery& gallery) {
    paintClass(gallery, "hero", HERO);
    paintClass(gallery, "heroHolidays", HOLIDAY_HERO);
    paintClass(gallery, "barbarian", BARBARIAN);
    paintClass(gallery, "valkyrie", VALKYRIE);
    paintClass(gallery, "ninja", NINJA);
    paintClass(gallery, "dwarf", DWARF);
    paintClass(gallery, "zelkor", ZELKOR);
    // What a creature looks like if its kind brings no sprite; every kind does.
    gallery.add("Art/heroSprite.png", fallbackSheet(withoutShield(HERO)));
}

}  // namespace forge
