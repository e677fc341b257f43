#include "playtest/state.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/display/stage.h"
#include "platform/physics/physics.h"
#include "platform/time/scheduler.h"
#include "playtest/playtest.h"

namespace zelkor {
namespace {

using Json = nlohmann::ordered_json;

Json counts() {
    return {{"nodes", g_stage->nodeCount()},
            {"timers", g_scheduler->timerCount()},
            {"tweens", g_tweens->count()},
            {"bodies", g_physics->bodyCount()}};
}

}  // namespace

std::string describeState(const Playtest& game) {
    const Json state{{"time", std::llround(g_scheduler->now())},
                     {"quit", game.hasQuit()},
                     {"texts", game.texts()},
                     {"counts", counts()}};
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zelkor
