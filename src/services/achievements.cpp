/*
 * Keeps the achievements in one constant table, each enumerator beside the key and words meant for
 * the game service. The whole table can be walked to register them, or a single key looked up; the
 * key also ends the id under which the service is told of the achievement.
 */
#include "services/achievements.h"

#include <algorithm>

namespace zelkor {
namespace {

using enum Achievement;

// clang-format off
constexpr AchievementInfo ACHIEVEMENTS[] = {
    {FULLYLOADED,     "fullyloaded",     "Fully Loaded",      "Equip three abilities and three traits."},
    {IKNOWEVERYTHING, "iknoweverything", "I Know Everything", "Buy every ability and every trait."},
    {THEZELKOR,       "thezelkor",       "The Zelkor",        "Win the last level."},
    {THEULTIMATEONE,  "theultimateone",  "The Ultimate One",  "Win the last level in a run from level 1."},
    {DODGEBALL,       "dodgeball",       "Dodgeball",         "Clear a run's first 10 levels without being hit."},
    {SUPERDODGEBALL,  "superdodgeball",  "Super Dodgeball",   "Clear a run's first 20 levels without being hit."},
    {ENDLESSSURVIVOR, "endlesssurvivor", "Endless Survivor",  "Last 4 minutes in endless mode."},
    {ENDLESSMASTER,   "endlessmaster",   "Endless Master",    "Last 7 minutes in endless mode."},
    {ENDLESSONE,      "endlessone",      "Endless One",       "Last 10 minutes in endless mode."},
    {FLAPPYZELKOR,    "flappyzelkor",    "Flappy Zelkor",     "Bring down the bird."},
    {WHACKAGNOME,     "whackagnome",     "Whack-a-Gnome",     "Slay the loot gnome on the pillar."},
    {MASSPUSH,        "masspush",        "Mass Push",         "Send three enemies off the pillar with one push."},
    {MASSFREEZE,      "massfreeze",      "Mass Freeze",       "Freeze seven enemies at once."},
};
// clang-format on

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const AchievementInfo> allAchievements() {
    return ACHIEVEMENTS;
}

// Searches by enumerator, so the rows may stand in any order. The result is dereferenced untested,
// so every enumerator needs its row in the table.
std::string_view keyOf(Achievement achievement) {
    return std::ranges::find(ACHIEVEMENTS, achievement, &AchievementInfo::achievement)->key;
}

}  // namespace zelkor
