/*
 * Holds the table of classes and turns a class into the sprite descriptors for the arena and the
 * select screen. Both builders get the path of the sheet from classSheet and number the same 34
 * cells, so the sheets must keep one layout, whatever the class, look or costume. characterClass
 * and classNamed search the table by id and by name.
 */
#include "combat/characters.h"

#include <fmt/core.h>

#include <algorithm>

#include "combat/creatureParams.h"
#include "combat/figures.h"
#include "profile/player.h"

namespace zelkor {
namespace {

constexpr int SHEET_FRAMES = 34;

constexpr ClassVoices BARBARIAN_VOICES{"Sound/IWillBecomeZelkorBarbarian.mp3", "Sound/IAmZelkorBarbarian.mp3", "none"};
constexpr ClassVoices VALKYRIE_VOICES{"Sound/IWillBecomeZelkorValkyrie.mp3", "Sound/IAmZelkorValkyrie.mp3", "none"};
constexpr ClassVoices NINJA_VOICES{"Sound/IWillBecomeZelkorNinja.mp3", "Sound/IAmZelkorNinja.mp3", "none"};

// It overwrites four sounds and leaves the rest of params as it was, so it has to run after the
// usual ones are set.
void loadValkyrieSounds(CreatureParams& params) {
    params.lungeSound = AM->load({"Sound/lungeFemale1.mp3", "Sound/lungeFemale2.mp3"});
    params.deathSound = AM->load("Sound/deathFemale.mp3");
    params.painSound = AM->load({"Sound/painFemale1.mp3", "Sound/painFemale2.mp3"});
    params.fallingSound = AM->load("Sound/fallingFemale.mp3");
}

std::string classSheet(ClassName id, std::string_view look) {
    // The costume changes the hero's name in the path and keeps the look: "Shield" gives
    // Art/heroShield.png, or Art/heroHolidaysShield.png in season.
    const bool inCostume = id == ClassName::HERO && g_player->holidays;
    return fmt::format("Art/{}{}.png", inCostume ? "heroHolidays" : characterClass(id).name, look);
}

}  // namespace

// The descriptions are text alone, so change them together with the numbers: the ninja's "20%
// faster attack" is an attackSpeed of 0.8.
const std::vector<CharacterClass> g_characters{
    {.id = ClassName::HERO, .name = "hero", .description = {"a balanced fighter"}},
    {.id = ClassName::BARBARIAN,
     .name = "barbarian",
     .description = {"+2 health", "swings 25% harder and 5% slower"},
     .health = 2,
     .attackSpeed = 1.05,
     .attackForce = 1.25,
     .voices = BARBARIAN_VOICES},
    {.id = ClassName::VALKYRIE,
     .name = "valkyrie",
     .description = {"+1 damage to all soldiers", "+2 shields", "5% longer ability cooldown"},
     .shield = 2,
     .abilityCooldown = 1.05,
     .damageSoldier = true,
     .voices = VALKYRIE_VOICES,
     .loadSounds = loadValkyrieSounds},
    {.id = ClassName::NINJA,
     .name = "ninja",
     .description = {"20% faster attack", "10% faster movement speed", "-3 shields"},
     .shield = -3,
     .attackSpeed = 0.8,
     .movementSpeed = 1.1,
     .voices = NINJA_VOICES},
    {.id = ClassName::DWARF,
     .name = "dwarf",
     .description = {"+1 health +1 shield", "+10 @ from enemies", "5% slower movement speed"},
     .health = 1,
     .shield = 1,
     .movementSpeed = 0.95,
     .bonusPower = 10,
     .voices = BARBARIAN_VOICES},
    {.id = ClassName::ZELKOR,
     .name = "zelkor",
     .description = {"30% faster ability cooldown", "15% faster attack"},
     .attackSpeed = 0.85,
     .abilityCooldown = 0.7},
};

const CharacterClass& characterClass(ClassName id) {
    // The result of the search is used unchecked, so each ClassName needs its entry in
    // g_characters.
    return *std::ranges::find(g_characters, id, &CharacterClass::id);
}

std::optional<ClassName> classNamed(std::string_view name) {
    // The match is exact, capitals included, and an unknown name gives nullopt.
    const auto found = std::ranges::find(g_characters, name, &CharacterClass::name);
    return found == g_characters.end() ? std::nullopt : std::optional(found->id);
}

SpriteDescriptor classArenaSprite(ClassName id, std::string_view look) {
    // This makes 320 ms for the ninja at 0.8 and 420 for the barbarian at 1.05.
    const double swingTime = 400 * characterClass(id).attackSpeed;
    const std::vector<int> speech{26, 28, 27, 28, 27, 28, 27, 28, 27, 28};
    // The three lists are the frames for facing down, up and sideways, and {} marks where the
    // facing goes, as in "attackUp2". A frame listed twice running is held longer, as 5 and 6 are
    // in the first attack.
    return figureSprite(
        classSheet(id, look), SHEET_FRAMES,
        {{"idle{}", {1}, {7}, {13}},
         {"move{}", {1, 2, 1, 3}, {7, 8, 7, 9}, {14, 15, 14, 16}, 400, FOREVER},
         {"attack{}1", {4, 5, 5, 6, 6, 1}, {10, 11, 11, 12, 12, 7}, {17, 18, 18, 19, 19, 13}, swingTime},
         {"attack{}2", {32, 4, 5, 6, 6, 1}, {33, 10, 11, 12, 12, 7}, {34, 17, 18, 20, 19, 13}, swingTime},
         {"block{}", {4}, {10}, {17}},
         {"hurt{}", {6}, {12}, {19}},
         {"cast{}", {29, 1}, {30, 7}, {31, 13}, 700},
         {"castHold{}", {29}, {30}, {31}},
         {"throw{}", {32, 4, 5}, {33, 10, 11}, {34, 17, 18}, 200}},
        {{"die", {21, 22, 23}, g_deathAnimationTime, ONCE},
         {"dead", {23}, 1, ONCE},
         {"fall", {24, 25}, 300},
         {"spawn", {1, 26, 28, 28, 28, 28, 26, 1}, 1000, ONCE},
         {"hoistSword", {26, 28}, 200, ONCE},
         {"swordUp", speech, 2200, ONCE},
         {"swordUpNoTalk", {26, 28}, 300, ONCE},
         {"whirlwind", {5, 18, 11}, 180}});
}

SpriteDescriptor classSelectSprite(ClassName id) {
    // The cells mean what they do in the arena: 1 to 3 walk and 4 to 6 swing facing down, 13 to 16
    // walk and 17 to 20 swing sideways, and 34 belongs to the second sideways swing.
    const std::vector<int> showOff{1,  1,  1,  2,  1,  3,  1,  2,  1,  3,  1,  2,  1,  3,  1,  1,  1,  4,  5,
                                   5,  6,  6,  1,  1,  13, 13, 13, 17, 17, 34, 20, 19, 19, 19, 13, 13, 14, 15,
                                   14, 15, 14, 16, 14, 15, 14, 16, 14, 15, 14, 16, 13, 13, 13, 1,  1,  1};
    return figureSprite(classSheet(id, ""), SHEET_FRAMES, {},
                        {{"animate", showOff, 6000}, {"up", {28}, 1, ONCE}, {"idle", {1}, 1, ONCE}});
}

}  // namespace zelkor
