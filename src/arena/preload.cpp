#include "arena/preload.h"

#include <fmt/core.h>

#include <string_view>

#include "platform/display/stage.h"
#include "profile/player.h"

namespace zelkor {
namespace {

// Any other picture is loaded when it is first used, which takes a small part of a frame.
constexpr std::string_view PICTURES[] = {
    // The flash in which a creature appears.
    "Art/spawnSprite.png",
    // Pickups.
    "Art/xpGlobeTiny.png", "Art/xpGlobeSmall.png", "Art/xpGlobeMed.png", "Art/xpGlobe.png", "Art/xpGlobeLarge.png",
    "Art/healthGlobe.png", "Art/shieldItem.png",
    // The enemies that come in crowds.
    "Art/soldier2.png", "Art/soldierShield2.png", "Art/archerSprite.png", "Art/fanatic.png", "Art/bat.png",
    "Art/redSlime.png"};

// These have a sheet of their own for the holidays.
constexpr std::string_view COSTUME_WEARERS[] = {"soldier1", "soldierShield1", "greenSlime"};

}  // namespace

void preloadPictures() {
    for (const std::string_view path : PICTURES) g_stage->preload(path);
    for (const std::string_view name : COSTUME_WEARERS) {
        g_stage->preload(fmt::format("Art/{}{}.png", name, g_player->holidays ? "Holidays" : ""));
    }
}

}  // namespace zelkor
