/*
 * Checks the table of waves as plain data, without running a game. Each test passes a callback to
 * forEachGroup, which walks the levels in order and descends into the waves hidden in cakes, so
 * every rule holds for hidden groups too.
 */
#include "arena/waves.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "frame/moreMath.h"

namespace zelkor {
namespace {

using enum SpawnType;

// In the order of their levels: the first belongs to level 10, the last to level 100.
constexpr SpawnType BOSSES[] = {BLUE_SOLDIER, BIG_SLIME,  BOSS_FANATIC,  LONGSHOT,    BOSS_BAT,
                                BRAWLER,      RED_WIZARD, BIG_RED_SLIME, DARK_KNIGHT, NECROMANCER};

bool isOneOf(SpawnType type, std::initializer_list<SpawnType> types) {
    return std::ranges::count(types, type) > 0;
}

auto countOf(const WaveGroup& group, SpawnType type) {
    return std::ranges::count(group.spawns, type, &SpawnEntry::type);
}

using Visit = std::function<void(int level, const WaveGroup&)>;

// Recurses through spawnOnDestroy under the level of the outer wave, so the table must not contain
// a cycle.
void visitEntry(int level, const WaveEntry& entry, const Visit& visit) {
    EXPECT_FALSE(entry.empty());
    for (const WaveGroup& group : entry) {
        EXPECT_FALSE(group.spawns.empty());
        visit(level, group);
        for (const SpawnEntry& spawn : group.spawns) {
            if (spawn.params.spawnOnDestroy) visitEntry(level, *spawn.params.spawnOnDestroy, visit);
        }
    }
}

// Also those that cakes hide.
void forEachGroup(const Visit& visit) {
    int level = 0;
    for (const WaveEntry& entry : g_waves) {
        // Levels count from 1, and the trace adds the level to any failure inside the callback.
        SCOPED_TRACE(fmt::format("level {}", ++level));
        visitEntry(level, entry, visit);
    }
}

TEST(Waves, EveryTenthOfAHundredLevelsHasItsBoss) {
    EXPECT_EQ(g_waves.size(), 100u);
    forEachGroup([](int level, const WaveGroup& group) {
        int bossLevel = 0;
        for (const SpawnType boss : BOSSES) {
            bossLevel += 10;
            // At level 20, BIG_SLIME must occur once and the other nine not at all. At level 21
            // all ten counts must be 0.
            EXPECT_EQ(countOf(group, boss), level == bossLevel ? 1 : 0);
        }
    });
}

// An escort that outlived its boss would cost the player the intermission.
TEST(Waves, OnlyBossesWhoTakeTheirEscortWithThemHaveOne) {
    forEachGroup([](int level, const WaveGroup& group) {
        if (level % 10 != 0 || group.spawns.size() == 1) return;
        EXPECT_TRUE(isOneOf(group.spawns.front().type, {BOSS_FANATIC, BOSS_BAT, NECROMANCER}));
    });
}

TEST(Waves, EverySpawnIsOnThePillarAndCanCarryWhatItIsGiven) {
    forEachGroup([](int, const WaveGroup& group) {
        for (const auto& [type, params] : group.spawns) {
            // A spawn without a position is measured as if at the centre and passes.
            EXPECT_LE(length(params.position.value_or(Vec2{})), 150);
            EXPECT_TRUE(!params.hasShield || isOneOf(type, {SOLDIER, SOLDIER2, SOLDIER3}));
            EXPECT_FALSE(params.treasureKey && isOneOf(type, {FLAPPY, CAKE, TREASURE_CHEST}));
            EXPECT_EQ(params.spawnOnDestroy != nullptr, type == CAKE);
        }
    });
}

TEST(Waves, AChestAndOneKeyComeTogether) {
    forEachGroup([](int, const WaveGroup& group) {
        const auto keys = std::ranges::count_if(group.spawns, [](const auto& each) { return each.params.treasureKey; });
        // Counted within one group, so a key in one group cannot serve a chest in another. Both
        // counts are 0 or both are 1.
        EXPECT_EQ(keys, countOf(group, TREASURE_CHEST));
        EXPECT_LE(keys, 1);
    });
}

TEST(Waves, EveryKindAppears) {
    std::set<SpawnType> seen;
    forEachGroup([&seen](int, const WaveGroup& group) {
        for (const SpawnEntry& spawn : group.spawns) seen.insert(spawn.type);
    });
    // Values run from 0 to FLAPPY, so this holds only while FLAPPY is the last enumerator.
    EXPECT_EQ(std::ssize(seen), static_cast<int>(FLAPPY) + 1);
}

}  // namespace
}  // namespace zelkor
