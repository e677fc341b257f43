/*
 * Turns a spawn type into a live object by looking it up in one constant table, which pairs each
 * type with its name and a function that builds it. `spawnTypeNamed` searches the same table by
 * name, so text can be turned into a type first and then built. The creators differ in what they
 * return, and two small adapters give them one signature.
 */
#include "arena/objectFactory.h"

#include <algorithm>

#include "arena/treasureChest.h"
#include "enemies/bossArcher.h"
#include "enemies/bossBat.h"
#include "enemies/bossBigSlime.h"
#include "enemies/bossBlueSoldier.h"
#include "enemies/bossBrawler.h"
#include "enemies/bossDarkKnight.h"
#include "enemies/bossFanatic.h"
#include "enemies/bossNecromancer.h"
#include "enemies/bossRedWizard.h"
#include "enemies/mobArcher.h"
#include "enemies/mobBat.h"
#include "enemies/mobBear.h"
#include "enemies/mobBerserker.h"
#include "enemies/mobFanatic.h"
#include "enemies/mobFlappy.h"
#include "enemies/mobGolem.h"
#include "enemies/mobLootGnome.h"
#include "enemies/mobSkeleton.h"
#include "enemies/mobSlime.h"
#include "enemies/mobSoldier.h"
#include "enemies/mobWizard.h"

namespace zelkor {
namespace {

// The creator is a template argument, so each use yields a plain function whose address fits in
// the table. Such a creator returns a reference to the object it made, so the answer is never
// null.
template <auto create>
GameObject* build(const SpawnParams& params) {
    return &create(params);
}

// A chest has no object to hand back yet, so callers must be ready for null.
GameObject* orderChest(const SpawnParams& params) {
    createTreasureChest(params);
    return nullptr;
}

struct Recipe {
    SpawnType type;
    std::string_view name;
    GameObject* (*build)(const SpawnParams&);
};

using enum SpawnType;

// Rows are found by value, so their order is free, but each `SpawnType` needs one:
// `objectFactoryCreate` uses the row it finds without a check for the end.
constexpr Recipe RECIPES[] = {
    {SOLDIER, "soldier", build<createSoldier>},
    {SLIME, "slime", build<createSlime>},
    {BAT, "bat", build<createBat>},
    {ARCHER, "archer", build<createArcher>},
    {SOLDIER2, "soldier2", build<createSoldier2>},
    {RED_SLIME, "redSlime", build<createRedSlime>},
    {SOLDIER3, "soldier3", build<createSoldier3>},
    {FANATIC, "fanatic", build<createFanatic>},
    {WIZARD, "wizard", build<createWizard>},
    {BERSERKER, "berserker", build<createBerserker>},
    {GOLEM, "golem", build<createGolem>},
    {SKELETON, "skeleton", build<createSkeleton>},
    {SKELETON_ARCHER, "skeletonArcher", build<createSkeletonArcher>},
    {BLUE_SOLDIER, "blueSoldier", build<createBlueSoldier>},
    {BIG_SLIME, "bigSlime", build<createBigSlime>},
    {BOSS_FANATIC, "bossFanatic", build<createBossFanatic>},
    {LONGSHOT, "longshot", build<createBossArcher>},
    {BOSS_BAT, "bossBat", build<createBossBat>},
    {BRAWLER, "brawler", build<createBrawler>},
    {RED_WIZARD, "redWizard", build<createRedWizard>},
    {BIG_RED_SLIME, "bigRedSlime", build<createBigRedSlime>},
    {DARK_KNIGHT, "darkKnight", build<createDarkKnight>},
    {NECROMANCER, "necromancer", build<createNecromancer>},
    {CAKE, "cake", build<createCake>},
    {TREASURE_CHEST, "treasureChest", orderChest},
    {LOOT_GNOME, "lootGnome", build<createLootGnome>},
    {BEAR, "bear", build<createBear>},
    {FLAPPY, "flappy", build<createFlappy>},
};

}  // namespace

std::optional<SpawnType> spawnTypeNamed(std::string_view name) {
    // If two rows had the same name, the first would win.
    const auto* recipe = std::ranges::find(RECIPES, name, &Recipe::name);
    return recipe == std::end(RECIPES) ? std::nullopt : std::optional(recipe->type);
}

GameObject* objectFactoryCreate(SpawnType type, const SpawnParams& params) {
    return std::ranges::find(RECIPES, type, &Recipe::type)->build(params);
}

}  // namespace zelkor
