// The enemies and bosses of human shape. Their blows leave warm trails, where the hero's are cold.

#include "figures/arms.h"
#include "figures/bossHeads.h"
#include "figures/figures.h"
#include "figures/foeHeads.h"
#include "figures/layouts.h"

namespace forge {
namespace {

using namespace figures;
using namespace palette;

// The ramps here run from dark to light. Their five colours match the five letters that legendOf
// gives to one ramp.
constexpr Ramp OCHRE = ramp(0x4f2f2e, 0x8a5a2b, 0xc4902f, 0xe6bf4e, 0xfae88f);
constexpr Ramp WINE = ramp(0x3a1638, 0x68204f, 0x9e2c62, 0xcc4a78, 0xf08a9c);
constexpr Ramp ASHEN = ramp(0x3d3a5c, 0x66708c, 0x97a8b0, 0xc4d4cc, 0xeaf5e4);
constexpr Ramp SHROUD = ramp(0x1f1630, 0x2e2147, 0x453163, 0x644887, 0x8f6cb0);
constexpr Ramp AZURE_STEEL = ramp(0x232a6b, 0x2c4fb0, 0x4585e6, 0x7fc0fa, 0xdcf5ff);

// Members not named here take the defaults in Look, and several of those copy an earlier member.
// With cloth set to OCHRE, the sleeves and the shield colour become OCHRE too. The designators
// must keep the order in which Look declares its members.
constexpr Look RECRUIT{.head = heads::KETTLE_HAT,
                       .torso = bodies::JERKIN,
                       .weapon = arms::SHORT_SWORD,
                       .cloth = OCHRE,
                       .glow = FIRE,
                       .swing = 19};

// The shield colour follows the GREEN cloth, while legs have a fixed default of IRON and so must
// be named to become RED.
constexpr Look HOLIDAY_RECRUIT{.head = heads::ANTLERED_HAT,
                               .torso = bodies::JERKIN,
                               .weapon = arms::SHORT_SWORD,
                               .cloth = GREEN,
                               .glow = FIRE,
                               .legs = RED,
                               .swing = 19};

constexpr Look VETERAN{.head = heads::CRESTED_HELM,
                       .torso = bodies::CUIRASS,
                       .weapon = arms::SWORD,
                       .cloth = RED,
                       .glow = FIRE,
                       .hands = LEATHER,
                       .swing = 20};

// The visor is the whole head, so restingFace is emptied; left out, it would default to
// faces::FIERCE and not to none. Setting accent to PURPLE also colours the cape, as capeColor
// copies accent.
constexpr Look CHAMPION{.build = BURLY,
                        .head = heads::SPIKED_VISOR,
                        .restingFace = {},
                        .torso = bodies::CUIRASS,
                        .cape = bodies::CAPE,
                        .pauldron = bodies::PAULDRON,
                        .weapon = arms::SWORD,
                        .cloth = PURPLE,
                        .accent = PURPLE,
                        .metal = IRON,
                        .glow = FIRE,
                        .forearms = IRON,
                        .hands = IRON,
                        .boots = IRON,
                        .swing = 20};

// The cape slot carries the quiver, as it takes whatever is worn on the back.
constexpr Look ARCHER{.ground = 43,
                      .head = heads::HOOD,
                      .torso = bodies::JERKIN,
                      .cape = bodies::QUIVER,
                      .weapon = arms::BOW,
                      .cloth = GREEN,
                      .forearms = LEATHER};

// No weapon is named, and fanaticSheet poses the figure with BOXING, so the fist does the work.
// Its radius of 2.4 replaces the 2.0 that the AVERAGE limb of 1.7 plus 0.3 would give.
constexpr Look FANATIC{.head = heads::TONSURE,
                       .restingFace = faces::SHOUT,
                       .torso = bodies::ROBE,
                       .foot = bodies::BARE_FOOT,
                       .cloth = WINE,
                       .accent = BONE,
                       .trim = WINE,
                       .glow = FIRE,
                       .legs = SKIN,
                       .fist = 2.4,
                       .swing = 17};

// berserkerSheet looks at the weapon to choose its poses, so the cleaver decides for SWORDPLAY.
// The sleeves are set to SKIN, since they would otherwise copy the TEAL cloth.
constexpr Look BERSERKER{.build = HULKING,
                         .ground = 46,
                         .head = heads::MOHAWK,
                         .torso = bodies::BRAWN,
                         .pauldron = bodies::FUR,
                         .foot = bodies::GREAT_BOOT,
                         .weapon = arms::CLEAVER,
                         .hair = RED,
                         .cloth = TEAL,
                         .accent = BLUE,
                         .trim = STEEL,
                         .glow = FIRE,
                         .sleeves = SKIN,
                         .legs = TEAL};

// BONE as skin reaches the forearms and hands by default, but sleeves copy cloth and legs default
// to IRON, so both are named. The limb of 1.1 would give a fist of 1.4, less than the 1.7 set
// here.
constexpr Look SKELETON{.build = SLIGHT,
                        .head = heads::SKULL,
                        .restingFace = {},
                        .torso = bodies::RIBS,
                        .foot = bodies::BARE_FOOT,
                        .weapon = arms::RUSTY_SWORD,
                        .skin = BONE,
                        .cloth = RED,
                        .glow = FIRE,
                        .sleeves = BONE,
                        .legs = BONE,
                        .fist = 1.7,
                        .swing = 19};

// Repeats the bone colours and the fist of SKELETON. The two looks are separate constants, so a
// change to one has to be made in the other by hand.
constexpr Look SKELETON_ARCHER{.build = SLIGHT,
                               .head = heads::HOODED_SKULL,
                               .restingFace = {},
                               .torso = bodies::RIBS,
                               .cape = bodies::QUIVER,
                               .foot = bodies::BARE_FOOT,
                               .weapon = arms::BOW,
                               .skin = BONE,
                               .cloth = TEAL,
                               .glow = FIRE,
                               .sleeves = BONE,
                               .legs = BONE,
                               .fist = 1.7};

constexpr Look WIZARD{.ground = 43,
                      .head = heads::WIZARD_HAT,
                      .torso = bodies::ROBE,
                      .weapon = arms::STAFF,
                      .hair = STEEL,
                      .cloth = PURPLE,
                      .accent = TEAL,
                      .glow = FIRE,
                      .forearms = PURPLE};

// Brings its own shield, because paintFoes hands it straight to shieldBearerSheet and not through
// paintSoldier, which would add one. cloth is BONE, so shieldColor and sleeves are named to break
// away from it, while the cape takes BLUE from accent.
constexpr Look SHIELD_KNIGHT{.build = TOWERING,
                             .head = heads::PLUMED_HELM,
                             .restingFace = {},
                             .torso = bodies::GREAT_PLATE,
                             .cape = bodies::GREAT_CAPE,
                             .pauldron = bodies::GREAT_PAULDRON,
                             .foot = bodies::GREAT_BOOT,
                             .shield = arms::TOWER,
                             .weapon = arms::SWORD,
                             .cloth = BONE,
                             .accent = BLUE,
                             .metal = AZURE_STEEL,
                             .glow = FIRE,
                             .shieldColor = BLUE,
                             .sleeves = STEEL,
                             .forearms = AZURE_STEEL,
                             .hands = STEEL,
                             .legs = STEEL,
                             .boots = AZURE_STEEL,
                             .swing = 23};

// Painted by the same fanaticSheet as FANATIC, so it too goes without a weapon. The TOWERING limb
// of 2.4 would give a fist of 2.7; 3.1 makes it heavier.
constexpr Look GRAND_ZEALOT{.build = TOWERING,
                            .ground = 43,
                            .head = heads::EYE_CROWN,
                            .torso = bodies::VESTMENT,
                            .cape = bodies::GREAT_CAPE,
                            .foot = bodies::BARE_FOOT,
                            .hair = IRON,
                            .cloth = WINE,
                            .accent = BONE,
                            .glow = FIRE,
                            .capeColor = BONE,
                            .forearms = GOLD,
                            .legs = SKIN,
                            .fist = 3.1};

// accent is not named and stays RED, so the cape needs its own GREEN. The sleeves turn TEAL with
// the cloth.
constexpr Look LONGSHOT{.build = RANGY,
                        .ground = 43,
                        .head = heads::FEATHERED_HAT,
                        .torso = bodies::GREAT_COAT,
                        .cape = bodies::GREAT_CAPE,
                        .foot = bodies::GREAT_BOOT,
                        .weapon = arms::GREAT_BOW,
                        .hair = OCHRE,
                        .cloth = TEAL,
                        .capeColor = GREEN,
                        .forearms = LEATHER,
                        .hands = LEATHER};

// Has a build of its own, with a higher chin and thicker limbs than the named ones. The reach of
// 1.2 stretches the poses: a hand 10 pixels from the shoulder ends up at 12. The empty weapon
// makes berserkerSheet choose BOXING, and the limb of 3 would give a fist of only 3.3.
constexpr Look BRAWLER{.build = {.chin = 23, .neck = 24, .hip = 10, .shoulder = 11.5, .limb = 3, .reach = 1.2},
                       .ground = 46,
                       .head = heads::MOUSTACHE,
                       .torso = bodies::CHAMPIONS_BELT,
                       .foot = bodies::GREAT_BOOT,
                       .cloth = PURPLE,
                       .metal = IRON,
                       .glow = FIRE,
                       .sleeves = SKIN,
                       .hands = RED,
                       .legs = SKIN,
                       .boots = PURPLE,
                       .fist = 4.7,
                       .swing = 23};

constexpr Look FIRE_LORD{.build = TOWERING,
                         .ground = 43,
                         .head = heads::FLAME_CROWN,
                         .torso = bodies::VESTMENT,
                         .cape = bodies::GREAT_CAPE,
                         .weapon = arms::FIRE_STAFF,
                         .hair = IRON,
                         .cloth = RED,
                         .accent = IRON,
                         .metal = IRON,
                         .glow = FIRE,
                         .capeColor = RED,

                         .forearms = RED};

// The cape is RED through the default accent. The swing of 25 is the widest among the foes; a
// wider one could reach the edge of the cell, at which darkKnightSheet throws.
constexpr Look DARK_KNIGHT{.build = TOWERING,
                           .ground = 45,
                           .head = heads::DREAD_HELM,
                           .restingFace = {},
                           .torso = bodies::GREAT_PLATE,
                           .cape = bodies::GREAT_CAPE,
                           .pauldron = bodies::GREAT_PAULDRON,
                           .foot = bodies::GREAT_BOOT,
                           .weapon = arms::GREAT_SWORD,
                           .cloth = RED,
                           .metal = IRON,
                           .trim = RED,
                           .glow = FIRE,
                           .sleeves = IRON,
                           .forearms = IRON,
                           .hands = IRON,
                           .boots = IRON,
                           .swing = 25};

// The ASHEN skin reaches the hands, while the forearms are named to match the SHROUD sleeves.
// capeColor parts the cape from the GREEN accent.
constexpr Look NECROMANCER{.build = TOWERING,
                           .ground = 43,
                           .head = heads::BONE_CROWN,
                           .restingFace = {},
                           .torso = bodies::VESTMENT,
                           .cape = bodies::GREAT_CAPE,
                           .weapon = arms::SKULL_STAFF,
                           .skin = ASHEN,
                           .cloth = SHROUD,
                           .accent = GREEN,
                           .trim = BONE,
                           .glow = GREEN,
                           .capeColor = PURPLE,
                           .forearms = SHROUD,
                           .boots = IRON};

// Paints one rank as two sheets, without and with a shield. The look comes by value, so the shield
// goes into a copy and the constant stays as it is. The first sheet must be painted before that
// and expects a look with an empty shield. Rank "1Holidays" gives Art/soldier1Holidays.png and
// Art/soldierShield1Holidays.png.
void paintSoldier(Gallery& gallery, const std::string& rank, Look look, const Drawing& shield) {
    gallery.add("Art/soldier" + rank + ".png", soldierSheet(look));
    look.shield = shield;
    gallery.add("Art/soldierShield" + rank + ".png", shieldBearerSheet(look));
}

}  // namespace

// Nothing is caught here: if a frame touches the edge of its cell, the sheet function throws and
// the foes further down are not added.
void paintFoes(Gallery& gallery) {
    paintSoldier(gallery, "1", RECRUIT, arms::BUCKLER);
    paintSoldier(gallery, "1Holidays", HOLIDAY_RECRUIT, arms::TARGE);
    paintSoldier(gallery, "2", VETERAN, arms::PAVISE);
    paintSoldier(gallery, "3", CHAMPION, arms::KITE);
    gallery.add("Art/archerSprite.png", archerSheet(ARCHER));
    gallery.add("Art/fanatic.png", fanaticSheet(FANATIC));
    gallery.add("Art/berserker.png", berserkerSheet(BERSERKER));
    gallery.add("Art/skeleton.png", skeletonSheet(SKELETON));
    gallery.add("Art/skeletonArcher.png", skeletonArcherSheet(SKELETON_ARCHER));
    gallery.add("Art/wizardSprite.png", wizardSheet(WIZARD));

    // The bosses share their layouts with lesser foes, apart from DARK_KNIGHT. A change to
    // fanaticSheet, for example, renumbers the frames of FANATIC and GRAND_ZEALOT alike.
    gallery.add("Art/blueSoldierShieldSprite.png", shieldBearerSheet(SHIELD_KNIGHT));
    gallery.add("Art/bossFanatic.png", fanaticSheet(GRAND_ZEALOT));
    gallery.add("Art/bossArcher.png", archerSheet(LONGSHOT));
    gallery.add("Art/brawler.png", berserkerSheet(BRAWLER));
    gallery.add("Art/redWizardSprite.png", wizardSheet(FIRE_LORD));
    gallery.add("Art/darkKnight.png", darkKnightSheet(DARK_KNIGHT));
    gallery.add("Art/necromancer.png", wizardSheet(NECROMANCER));
}

}  // namespace forge
