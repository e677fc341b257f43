/*
 * Finds a switch by name in a table of pointers to the game's globals, and writes the value
 * straight through the pointer. The pointer's type picks the `read` that parses the value, so a
 * new switch of a type already listed needs only a line in the table. Setting `g_debug` also goes
 * through `g_physics`, which must exist by then.
 */
#include "playtest/switches.h"

#include <fmt/core.h>

#include <algorithm>
#include <variant>

#include "platform/physics/physics.h"
#include "playtest/arguments.h"
#include "settings.h"

namespace zelkor {
namespace {

constexpr int LARGEST = 1'000'000;

struct Switch {
    std::string_view name;
    std::variant<bool*, int*, double*, std::optional<double>*> value;
};

constexpr Switch SWITCHES[] = {
    {"g_cheatLevelStart", &g_cheatLevelStart},
    {"g_cheatShield", &g_cheatShield},
    {"g_cooldownX", &g_cooldownX},
    {"g_debug", &g_debug},
    {"g_demoMode", &g_demoMode},
    {"g_endlessMode", &g_endlessMode},
    {"g_forcedEnemeyHealth", &g_forcedEnemeyHealth},
    {"g_hoistSword", &g_hoistSword},
    {"g_invincible", &g_invincible},
    {"g_noEnemies", &g_noEnemies},
    {"g_pickUpSwordOnStart", &g_pickUpSwordOnStart},
    {"g_superEndless", &g_superEndless},
    {"g_testGameOverMenu", &g_testGameOverMenu},
    {"g_testGrowInPower", &g_testGrowInPower},
    {"g_testScore", &g_testScore},
    {"g_trailer", &g_trailer},
    {"g_xpCostX", &g_xpCostX},
    {"g_xpPickUpX", &g_xpPickUpX},
};

void read(Arguments& arguments, bool& value) {
    value = arguments.choice<bool>({{"true", true}, {"false", false}});
}

void read(Arguments& arguments, int& value) {
    value = arguments.wholeNumber(0, LARGEST);
}

// Serves both `double` and `std::optional<double>`; an optional can be filled this way, but not
// emptied again.
void read(Arguments& arguments, auto& value) {
    value = arguments.number(0, LARGEST);
}

}  // namespace

void setSwitch(Arguments& arguments) {
    const std::string name = arguments.word();
    const auto* found = std::ranges::find(SWITCHES, name, &Switch::name);
    if (found == std::end(SWITCHES)) throw BadArguments(fmt::format("there is no switch \"{}\"", name));
    // For a `bool` or an `int`, the plain overload of `read` wins over the template.
    std::visit([&](auto* value) { read(arguments, *value); }, found->value);
    // The game reads this one only as it starts.
    if (name == "g_debug") g_physics->setDebugDraw(g_debug);
}

}  // namespace zelkor
