/*
 * Brings about the feats that earn achievements and reads back from the service's box which ones
 * were stored. Each test runs once for each of the two bridges. unlocked() lists them in the order
 * of g_achievements, not in the order they were earned, so a later one can stand first in an
 * expected list. What is stored adds up within a test, even across a new play(), so the cases that
 * must earn nothing come before those that do.
 */
#include "services/serviceTest.h"

namespace zelkor {
namespace {

using enum Achievement;
using testing::ElementsAre;
using testing::IsEmpty;

class AchievementsTest : public ServiceTest, public testing::WithParamInterface<const char*> {
protected:
    // Hides the base version so that the tests always open the device they are run for.
    void play(RunStart start = {1}) { ServiceTest::play(GetParam(), start); }

    static void levelUpTo(int level) {
        g_player->maxLevel = g_maxLevels;
        // Jumps to the level before and lets levelUp() do the last step: levelUpTo(21) is the
        // moment when level 20 has been passed. The levels skipped are not played.
        g_player->currentLevel = level - 1;
        g_player->levelUp();
    }

    // Soldiers appear at these places, and the hero casts to the right from `from`.
    void castAt(Power ability, Vec2 from, const std::vector<Vec2>& places) {
        // Opens a new game for each cast, so a second call starts without the first crowd.
        play();
        g_invincible = true;
        std::vector<Npc*> crowd;
        for (std::size_t count = 0; count < places.size(); ++count) {
            crowd.push_back(&spawn(SpawnType::SOLDIER, {-100 + 25 * static_cast<int>(count), 50}));
            // The stun outlasts both waits below, so the soldiers do not walk away from their
            // places.
            crowd.back()->stun(60'000, true);
        }
        wait(1000);
        // The soldiers spawn 25 apart and are moved just before the cast, so the second of waiting
        // cannot disturb the arrangement.
        for (std::size_t index = 0; index < places.size(); ++index) crowd[index]->setPosition(places[index]);
        g_hero->setPosition(from);
        g_hero->changeFacing({1, 0});
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(g_hero->useAbility(ability));
        wait(1500);
    }
};

INSTANTIATE_TEST_SUITE_P(Bridges, AchievementsTest, BOTH_BRIDGES);

TEST_P(AchievementsTest, ComeFromFillingTheSlotsAndFromBuyingEveryPower) {
    play();
    // Enough that no price stands in the way of a purchase.
    g_player->xp = MAX_COUNT;
    const auto buy = [](std::initializer_list<Power> powers) {
        for (const Power power : powers) ASSERT_TRUE(g_player->buyItem(g_player->getItem(power), true));
    };
    using enum Power;
    buy({PUSH, FREEZE, INFERNO, LASTSTAND, MIGHT});
    EXPECT_THAT(unlocked(), IsEmpty());
    buy({MAGNET, BUBBLE, WHIRLWIND, DART, REFLEKTOR, BACKSTAB, CRIPPLE, BLOODLUST});
    EXPECT_THAT(unlocked(), ElementsAre(FULLYLOADED));
    // REGEN is held back as the fourteenth power, so that the two achievements are seen to come
    // separately.
    buy({REGEN});
    EXPECT_THAT(unlocked(), ElementsAre(FULLYLOADED, IKNOWEVERYTHING));
}

TEST_P(AchievementsTest, ComeFromLevelsPassedUnhurtAndFromWinning) {
    play({11});
    levelUpTo(20);
    EXPECT_THAT(unlocked(), IsEmpty());
    levelUpTo(21);
    EXPECT_THAT(unlocked(), ElementsAre(DODGEBALL));
    // One recorded hit is enough to spoil the unhurt feats: winning this run earns THEZELKOR
    // alone, and the unhurt run from level 1 below adds the other two.
    g_hero->timesHit = 1;
    levelUpTo(31);
    levelUpTo(101);
    EXPECT_THAT(unlocked(), ElementsAre(THEZELKOR, DODGEBALL));

    startRun(1);
    levelUpTo(21);
    levelUpTo(101);
    EXPECT_THAT(unlocked(), ElementsAre(THEZELKOR, THEULTIMATEONE, DODGEBALL, SUPERDODGEBALL));
}

TEST_P(AchievementsTest, ComeFromLastingInEndlessMode) {
    play();
    // Milliseconds: the limits are 4, 7 and 10 minutes, and the first case stops 1 ms short. The
    // times must rise, because what one case earned is still stored in the next.
    const std::pair<double, std::vector<Achievement>> cases[] = {
        {239'999, {}},
        {240'000, {ENDLESSSURVIVOR}},
        {420'000, {ENDLESSSURVIVOR, ENDLESSMASTER}},
        {600'000, {ENDLESSSURVIVOR, ENDLESSMASTER, ENDLESSONE}}};
    for (const auto& [time, expected] : cases) {
        game->start({.mode = GameMode::ENDLESS});
        g_bestTime = time;
        g_game->gameOver();
        EXPECT_EQ(unlocked(), expected) << time;
    }
}

TEST_P(AchievementsTest, ComeFromSlayingTheBirdAndTheGnome) {
    play();
    const auto slay = [this](SpawnType type) {
        Npc& enemy = spawn(type, {60, 0});
        enemy.health = 1;
        // The condition strikes again at each check until a hit kills, as a single hit need not.
        EXPECT_TRUE(waitUntil([&] { return g_hero->damageEnemy(enemy, {{1, 0}, 1}) == HitResult::KILLED; }));
        wait(500);
    };
    slay(SpawnType::FLAPPY);
    EXPECT_THAT(unlocked(), ElementsAre(FLAPPYZELKOR));

    // A Ref can turn empty once the gnome is removed, so the wait below accepts either that or its
    // death.
    const Ref faller = &spawn(SpawnType::LOOT_GNOME, {60, 0});
    faller->setPosition({Level::radius + 20, 0});
    EXPECT_TRUE(waitUntil([faller] { return !faller || faller->isDead; }));
    wait(500);
    EXPECT_THAT(unlocked(), ElementsAre(FLAPPYZELKOR)) << "a gnome that falls off is not whacked";
    slay(SpawnType::LOOT_GNOME);
    EXPECT_THAT(unlocked(), ElementsAre(FLAPPYZELKOR, WHACKAGNOME));
}

TEST_P(AchievementsTest, ComeFromPushingThreeOff) {
    const double edge = Level::radius - 12;
    std::vector<Vec2> places{{edge, -20}, {edge, 20}};
    castAt(Power::PUSH, {edge - 30, 0}, places);
    // Both soldiers did fall, so it is their number that earns nothing.
    EXPECT_THAT(enemies(), IsEmpty());
    EXPECT_THAT(unlocked(), IsEmpty());
    places.emplace_back(edge, 0);
    castAt(Power::PUSH, {edge - 30, 0}, places);
    EXPECT_THAT(unlocked(), ElementsAre(MASSPUSH));
}

TEST_P(AchievementsTest, ComeFromFreezingSeven) {
    // Six places in a ring about 21 from (50, 0): (29, 0) is exactly 21 away and (40, 19) about
    // 21.5. The seventh soldier goes in the middle.
    std::vector<Vec2> places{{29, 0}, {71, 0}, {40, 19}, {60, 19}, {40, -19}, {60, -19}};
    castAt(Power::FREEZE, {0, 0}, places);
    EXPECT_THAT(unlocked(), IsEmpty());
    places.emplace_back(50, 0);
    castAt(Power::FREEZE, {0, 0}, places);
    EXPECT_THAT(unlocked(), ElementsAre(MASSFREEZE));
}

}  // namespace
}  // namespace zelkor
