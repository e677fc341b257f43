/*
 * Gathers the game's globals into one JSON object, whose fields keep the order in which they are
 * written here. `hero` and `enemies` both build on `describe`, and `nameOf` turns enumerations
 * into words. The state may be asked for before the game scene exists: what hangs on `g_game`,
 * `g_ui` or `g_hero` then falls back to a default such as zero, null or an empty list.
 */
#include "playtest/state.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "arena/game.h"
#include "combat/hero.h"
#include "enemies/npc.h"
#include "interface/ui.h"
#include "platform/display/stage.h"
#include "platform/physics/physics.h"
#include "platform/time/scheduler.h"
#include "playtest/playtest.h"
#include "profile/player.h"

namespace zelkor {
namespace {

using Json = nlohmann::ordered_json;

// In the order of their enumerations.
constexpr std::array GAME_STATES{"INIT", "PLAY", "PAUSED", "GAMEOVER"};
constexpr std::array MODES{"NORMAL", "ENDLESS"};
constexpr std::array STATES{"SPAWN", "IDLE", "MOVE",      "ATTACK", "STUNNED", "BLOCK", "DEAD",
                            "BLINK", "CAST", "WHIRLWIND", "CHARGE", "EAGLE",   "WARP",  "STEAL"};
constexpr std::array CREATURE_NAMES{"undefined", "hero",        "soldier",  "slime",    "bat",        "archer",
                                    "wizard",    "berserker",   "golem",    "skeleton", "bear",       "flappy",
                                    "lootGnome", "grandZealot", "longshot", "brawler",  "darkKnight", "necromancer"};

// `at` throws `std::out_of_range` for a value past the end of the table, so an enumeration that
// grows needs its new name there too. In `STATES`, value 5 gives "BLOCK".
const char* nameOf(auto value, const auto& names) {
    return names.at(static_cast<std::size_t>(value));
}

// 3.14159 becomes 314.159, then 314, then 3.14.
double toHundredths(double value) {
    return std::round(value * 100) / 100;
}

Json describe(const Creature& creature) {
    return {{"x", toHundredths(creature.x)},
            {"y", toHundredths(creature.y)},
            {"health", creature.health},
            {"state", nameOf(creature.state, STATES)}};
}

Json hero() {
    if (!g_hero) return nullptr;
    Json hero = describe(*g_hero);
    hero["hasSword"] = g_hero->hasSword;
    return hero;
}

Json enemies() {
    Json enemies = Json::array();
    if (!g_game) return enemies;
    g_game->forEachObject([&enemies](const GameObject& object) {
        const auto* npc = dynamic_cast<const Npc*>(&object);
        // Objects that are no `Npc` are left out, and so are the dead.
        if (!npc || npc->isDead) return;
        const std::string_view bossName = npc->params.bossName;
        Json enemy{{"name", nameOf(npc->params.name, CREATURE_NAMES)},
                   {"bossName", bossName.empty() ? Json() : Json(bossName)}};
        enemy.update(describe(*npc));
        // Inserted at the front, so the list runs opposite to the order in which `forEachObject`
        // visits.
        enemies.insert(enemies.begin(), enemy);
    });
    return enemies;
}

// Needs the stage, the scheduler, the tweens and the physics to exist, as none of them is checked
// for null.
Json counts() {
    return {{"nodes", g_stage->nodeCount()},
            {"timers", g_scheduler->timerCount()},
            {"tweens", g_tweens->count()},
            {"bodies", g_physics->bodyCount()}};
}

}  // namespace

std::string describeState(const Playtest& game) {
    const Json state{{"time", g_game ? std::llround(g_game->time) : 0},
                     {"state", nameOf(g_game ? g_game->state : GameState::INIT, GAME_STATES)},
                     {"mode", nameOf(g_game ? g_game->mode : GameMode::NORMAL, MODES)},
                     {"level", g_player->currentLevel},
                     {"busy", g_ui && g_ui->busy},
                     {"won", g_game && g_game->isWon()},
                     {"score", g_game ? g_score : 0},
                     {"xp", g_player->xp},
                     {"liveEnemies", g_game ? g_game->liveEnemies : 0},
                     {"hero", hero()},
                     {"enemies", enemies()},
                     {"quit", game.hasQuit()},
                     {"texts", game.texts()},
                     {"counts", counts()}};
    // An indent of -1 keeps everything on one line, and `replace` puts U+FFFD for bytes that are
    // not valid UTF-8, where the default handler would throw.
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zelkor
