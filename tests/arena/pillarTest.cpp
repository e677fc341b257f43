/*
 * Checks the pillar's earthquake and its fountain of experience in a running game. The quake is
 * started twice, the second time while the pillar is displaced, and must still end exactly at the
 * origin.
 */
#include "arena/pillar.h"

#include "arena/item.h"
#include "frame/moreMath.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

using PillarTest = GameTest;

TEST_F(PillarTest, AnEarthquakeJostlesWhatStandsFreeAndLeavesThePillarWhereItWas) {
    startRun();
    Pillar& pillar = *g_currentLevel->pillar;
    Npc& frozen = spawn(SpawnType::SOLDIER, {0, 120});
    frozen.freeze(30'000);
    const Vec2 heroPosition = g_hero->position();

    pillar.earthQuake();
    EXPECT_TRUE(game->shows("Art/pillarEyes.png"));
    wait(950);
    EXPECT_FALSE(pillar.isQuaking());
    // Fatal on failure, because the second quake tests nothing unless the pillar is off its place
    // by now.
    ASSERT_TRUE(waitUntil([&] { return length(pillar.position()) > 1.99; }));
    EXPECT_NE(g_hero->position(), heroPosition);
    EXPECT_EQ(frozen.body()->linearVelocity(), Vec2{});

    pillar.earthQuake();  // while it is off its place
    wait(13'900);
    EXPECT_TRUE(pillar.isQuaking());
    wait(1200);
    EXPECT_FALSE(pillar.isQuaking() || game->shows("Art/pillarEyes.png"));
    EXPECT_EQ(pillar.position(), Vec2{});
}

TEST_F(PillarTest, TheFountainThrowsTheWholeRewardTowardsThePlayer) {
    std::vector<std::size_t> counts;
    for (const char* device : {"android", "android-low"}) {
        launch({}, {.device = device});
        startRun();
        g_hero->setPosition({0, -150});
        g_currentLevel->pillar->spitOutXP(500);
        wait(1000);
        EXPECT_TRUE(game->shows("Art/pillarSacrificeGlow.png") || game->shows("Art/pillarSacrificeGlow2.png"));
        wait(3700);
        int total = 0;
        for (const Item* orb : all<Item>()) {
            total += orb->xp;
            // The orbs land on the near side, at positive y, although the hero stands at -150, so
            // the throw does not follow him.
            EXPECT_GT(orb->y, 15);
        }
        EXPECT_EQ(total, 500);
        counts.push_back(all<Item>().size());
    }
    // The weaker device gets fewer orbs for the same 500, so each is worth more on average.
    EXPECT_GT(counts[0], counts[1]);
}

}  // namespace
}  // namespace zelkor
