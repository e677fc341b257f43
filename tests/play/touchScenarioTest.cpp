// A player who has only the screen to touch fights, falls and shops, and finds the results after a relaunch.
#include "arena/item.h"
#include "frame/moreMath.h"
#include "interface/moveStick.h"
#include "interface/powerButton.h"
#include "platform/native/system.h"
#include "playtest/state.h"
#include "profile/dailySacrifice.h"
#include "support/storeTest.h"

namespace zelkor {
namespace {

// Plays through the stick, the buttons and the menus, then compares g_player with what it held
// before a relaunch. The helpers walk in short bursts: push the stick, let a tenth of a second
// pass, lift the thumb, look again. So the aim follows whatever moves, and a condition is checked
// between bursts. A test launches with a given profile, waits for the hero to be playable, fights
// or falls, and shops in the menu that follows. Values to be compared are read before the
// relaunch, which has to bring them back from what was saved.
class TouchScenario : public StoreTest {
protected:
    static constexpr int THUMB = 7;
    static constexpr auto PAUSE = "UI/pauseButton.png";

    void relaunch() {
        game->relaunch();
        game->waitForScene();
    }

    void pushStick(Vec2 direction) {
        const Vec2 rest = g_ui->moveStick().restPosition();
        game->touch(TouchPhase::BEGAN, THUMB, rest);
        // The direction is cut to a fixed length, so the distance to a target doesn't matter: (60,
        // 80) and (6, 8) both move the thumb by (18, 24).
        game->touch(TouchPhase::MOVED, THUMB, rest + vectorNormalizedSafe(direction) * 30);
    }
    // Ends the touch that pushStick began, by the same THUMB id. Each push needs its lift before
    // the next push begins.
    void liftThumb() { game->touch(TouchPhase::ENDED, THUMB, g_ui->moveStick().restPosition()); }

    // Steps towards the oldest enemy and swings, again and again. The hero can't be hurt, and keeps off the edge.
    bool fightUntil(const std::function<bool()>& isDone, double patience = 120'000) {
        g_invincible = true;
        // Patience is counted in the game's milliseconds. A turn waits for 200 of them, so the
        // default allows about 600 turns at most.
        for (const double start = game->now(); !isDone() && game->now() - start < patience;) {
            const std::vector<Npc*> foes = enemies();
            const bool isNearEdge = lengthBetween({}, g_hero->position()) > 0.7 * Level::radius;
            // The target is the pillar's centre when there is no enemy or the hero is too far out,
            // even with an enemy beside him. From (10, 0), an enemy at (40, 0) gives (30, 0), and
            // no enemy gives (-10, 0).
            pushStick((foes.empty() || isNearEdge ? Vec2{} : foes.front()->position()) - g_hero->position());
            wait(100);
            liftThumb();
            game->tap(g_ui->attackButton().position());
            wait(100);
            declineRating();
        }
        // Reached on success and on timeout alike, so a fall or a fight that follows is not played
        // by an invincible hero.
        g_invincible = false;
        return isDone();
    }

    // He would rather not rate the game.
    void declineRating() {
        // Does nothing unless the question is showing, so the loops can call this on every turn.
        if (game->shows("Rate Zelkor?")) press(ButtonFrame::CROSS);
    }

    // Walks to the nearest orb on the pillar, again and again.
    bool gatherOrbsUntil(const std::function<bool()>& isDone) {
        constexpr double PATIENCE = 60'000;
        for (const double start = game->now(); !isDone() && game->now() - start < PATIENCE;) {
            // Looked up afresh each turn and not used after the wait, in which the orb may be
            // picked up and gone.
            const Item* nearest = nullptr;
            for (const Item* orb : g_game->itemsGroup) {
                // The group can have empty places and other items, and an orb in the air is left
                // until it has landed.
                if (!orb || orb->name != ItemName::XP || orb->isFalling) continue;
                if (!nearest || lengthBetween(orb->position(), g_hero->position()) <
                                    lengthBetween(nearest->position(), g_hero->position())) {
                    nearest = orb;
                }
            }
            // With no orb to walk to the direction is zero, and the turn just lets time pass until
            // one lands.
            pushStick(nearest ? nearest->position() - g_hero->position() : Vec2{});
            wait(100);
            liftThumb();
            declineRating();
        }
        return isDone();
    }

    void walkOffTheEdge() {
        // One push held until the run is over, unlike the bursts elsewhere: the pillar is finite,
        // so a straight line leaves it from any place.
        pushStick({1, 0});
        ASSERT_TRUE(waitUntil([] { return g_game->isGameOver(); }));
        liftThumb();
        ASSERT_TRUE(waitUntil([] { return g_ui->gameOverMenu != nullptr; }));
        wait(1200);  // the buttons slide in
    }

    // The run that the game starts by itself after a launch begins with a walk to the sword.
    void waitForPlay() {
        ASSERT_TRUE(waitUntil([] { return liveHero() && g_hero->isMobile; }, 20'000));
        // A hero who has the sword already skips the walk. The sword is taken at the centre, so
        // the way there is his position negated.
        for (const double start = game->now(); !g_hero->hasSword && game->now() - start < 20'000;) {
            pushStick(-g_hero->position());
            wait(100);
            liftThumb();
        }
        // Callers go on to pause or walk, so the hero must have finished taking the sword and the
        // pause button must be on the screen.
        ASSERT_TRUE(waitUntil([this] { return g_hero->hasSword && g_hero->isIdle() && game->shows(PAUSE); }, 20'000))
            << describeState(*game);
    }
    // The text on screen that begins so.
    std::string shownStartingWith(std::string_view start) const {
        for (const std::string& text : game->texts()) {
            if (text.starts_with(start)) return text;
        }
        // ASSERT macros can't be used in a function that returns a value, so this records the
        // failure and lets the test go on.
        ADD_FAILURE() << "nothing shows " << start;
        return {};
    }
};

TEST_F(TouchScenario, WinningLevelFiveBringsTheFirstAbility) {
    launch({{"maxLevel", 5.0}});
    startRun(5);
    holdWaves(false);
    ASSERT_TRUE(fightUntil([] { return g_ui->isGrowingInPower(); }));
    ASSERT_TRUE(waitUntil([] { return g_game->isPaused(); }));
    buy(Power::PUSH);

    relaunch();
    EXPECT_EQ(g_player->maxLevel, 6);
    EXPECT_TRUE(g_player->hasAbility(Power::PUSH));
}

TEST_F(TouchScenario, AFallIsCountedAndABoostIsPaidFor) {
    launch({{"maxLevel", 11.0}, {"xp", 250.0}});
    startRun(11);
    wait(600);
    walkOffTheEdge();
    select(Power::SHIELD);
    press(ButtonFrame::CHECK);
    press("UI/buttonContinue.png");
    EXPECT_TRUE(waitUntil([] { return g_hero && g_hero->hasShield; }));

    relaunch();
    EXPECT_EQ(g_player->timesDead, 1);
    // The shield took 200 of the 250 power.
    EXPECT_EQ(g_player->xp, 50);
}

TEST_F(TouchScenario, AChallengeIsFinishedTheNextIsRushedAndADayLaterReplaced) {
    constexpr int SWORDMEN = 16;
    const int steps = sacrificeRow(SWORDMEN)->amount;
    launch({{"maxLevel", 60.0}, {"xp", 500.0}});
    g_player->currentSacrificeIndex = SWORDMEN;
    // One step short of done: with an amount of 20 this is 0.95, and a single soldier completes
    // it.
    g_player->sacrificeCompletion = (steps - 1.0) / steps;
    g_player->dailySacrificeTimeStamp = g_system->calendarTime();
    startRun(51);
    spawn(SpawnType::SOLDIER, {40, 0});
    ASSERT_TRUE(fightUntil([this] { return game->shows("Sacrifice Complete"); }));
    // Index 0 stands for no challenge in force; the finished one moves to lastSacrificeIndex.
    ASSERT_TRUE(waitUntil([] { return g_player->currentSacrificeIndex == 0; }));
    relaunch();
    EXPECT_EQ(g_player->currentSacrificeIndex, 0);
    EXPECT_EQ(g_player->lastSacrificeIndex, SWORDMEN);

    startRun(51);
    wait(600);
    walkOffTheEdge();
    // Read before the rush is paid for, and from the current power, since the fight may have added
    // to the 500 of the launch.
    const int powerLeft = g_player->xp - 500;
    press("UI/sacrificesButton.png");
    press("Rush New Sacrifice 500 @");
    // Which challenge comes is drawn, so the test remembers it instead of expecting a certain one.
    const int rushed = g_player->currentSacrificeIndex;
    ASSERT_NE(rushed, 0);
    relaunch();
    EXPECT_EQ(g_player->currentSacrificeIndex, rushed);
    EXPECT_EQ(g_player->xp, powerLeft);

    game->setDate("2026-03-02T13:00:00");
    startRun(51);
    relaunch();
    EXPECT_EQ(g_player->lastSacrificeIndex, rushed);
    EXPECT_THAT(g_player->currentSacrificeIndex, testing::Not(testing::AnyOf(0, rushed)));
}

// Everything that the menus keep, done as a player would and found again after a relaunch. Only the power to shop
// with and the challenge in force are given; the rest is touched.
TEST_F(TouchScenario, ACareerByTouchesAlone) {
    constexpr auto CLASS = "UI/buttonBlank.png";
    constexpr auto LEVEL_SELECT = "UI/buttonLevelSelect.png";
    constexpr auto ENDLESS = "UI/buttonEndless.png";
    constexpr int SWORDMEN = 16;
    // What the menu has to tell as the player gets further.
    const auto dismissNotices = [this] {
        while (g_dialog->isShowing()) press("UI/buttonCheckmark.png");
    };

    launch({{"maxLevel", 5.0}, {"currentLevel", 5.0}, {"xp", 30'000.0}});
    waitForPlay();
    holdWaves(false);
    ASSERT_TRUE(fightUntil([] { return g_ui->isGrowingInPower(); }, 600'000));
    ASSERT_TRUE(waitUntil([] { return g_game->isPaused(); }));
    EXPECT_TRUE(game->shows("You Gain 5000 power"));
    buy(Power::PUSH);
    ASSERT_TRUE(isOnHud(Power::PUSH));
    int power = g_player->xp;
    relaunch();
    EXPECT_EQ(g_player->maxLevel, 6);
    EXPECT_TRUE(g_player->hasAbility(Power::PUSH));
    EXPECT_EQ(g_player->xp, power);

    // Upgrade, unequip, and give it all back.
    waitForPlay();
    togglePause();
    select(Power::PUSH);
    press(ButtonFrame::UPGRADE);
    press(ButtonFrame::CHECK);
    tap(*g_ui->powers().find(Power::PUSH));
    EXPECT_FALSE(isOnHud(Power::PUSH));
    power = g_player->xp;
    relaunch();
    EXPECT_EQ(item(Power::PUSH).upgrade, 1);
    EXPECT_EQ(item(Power::PUSH).state, PowerState::INACTIVE);
    EXPECT_EQ(g_player->xp, power);

    waitForPlay();
    togglePause();
    scrollBy(300);
    press(shownStartingWith("Rebuild "));
    // The offer is read before it is accepted, then held against what really came back: going from
    // 10000 to 12500 power must have read "Refund 2500 power".
    const std::string refund = shownStartingWith("Refund ");
    power = g_player->xp;
    press(ButtonFrame::CHECK);
    EXPECT_EQ(refund, fmt::format("Refund {} power to rebuild your character", g_player->xp - power));
    power = g_player->xp;
    togglePause();
    relaunch();
    // A rebuild takes back the purchase but not the right to buy: the ability is UNLOCKED, whereas
    // the reset at the end leaves it LOCKED.
    EXPECT_EQ(item(Power::PUSH).state, PowerState::UNLOCKED);
    EXPECT_EQ(g_player->xp, power);

    // On to the first challenge, and a fall.
    waitForPlay();
    holdWaves(false);
    ASSERT_TRUE(fightUntil([] { return g_player->currentLevel == 11; }, 600'000));
    ASSERT_TRUE(waitUntil([] { return g_player->currentSacrificeIndex != 0; }));
    walkOffTheEdge();
    dismissNotices();

    press(CLASS);
    press("Art/ninja.png");
    press(ButtonFrame::CHECK);
    press(ButtonFrame::BACK);
    select(Power::SHIELD);
    press(ButtonFrame::CHECK);
    press(LEVEL_SELECT);
    press("21");
    press(ButtonFrame::CHECK);
    ASSERT_TRUE(waitUntil([] { return liveHero() && g_hero->isMobile; }));
    EXPECT_EQ(g_player->currentLevel, 21);
    EXPECT_EQ(g_hero->characterClass().id, ClassName::NINJA);
    EXPECT_TRUE(waitUntil([] { return g_hero->hasShield; }));
    power = g_player->xp;
    relaunch();
    // Level 21 was bought in the menu, not fought for, and the purchase raises maxLevel as well.
    EXPECT_EQ(g_player->maxLevel, 21);
    EXPECT_EQ(g_player->currentClass, ClassName::NINJA);
    EXPECT_EQ(g_player->xp, power);

    // Endless mode is bought with the next ten levels.
    waitForPlay();
    walkOffTheEdge();
    dismissNotices();
    press(LEVEL_SELECT);
    press("31");
    press(ButtonFrame::CHECK);
    waitForPlay();
    walkOffTheEdge();
    dismissNotices();
    press(ENDLESS);
    ASSERT_EQ(g_game->mode, GameMode::ENDLESS);
    waitForPlay();
    // Guarantees a time above the 3000 ms expected below.
    wait(3000);
    walkOffTheEdge();
    EXPECT_TRUE(game->shows("Endless Battle"));
    const double bestTime = g_player->endlessBestTime;
    EXPECT_GT(bestTime, 3000);
    power = g_player->xp;
    relaunch();
    EXPECT_EQ(g_player->maxLevel, 31);
    EXPECT_EQ(g_player->endlessBestTime, bestTime);
    EXPECT_EQ(g_player->xp, power);

    // The day's challenge is the seed's to draw; this one is arranged to be a kill from done.
    const int steps = sacrificeRow(SWORDMEN)->amount;
    g_player->currentSacrificeIndex = SWORDMEN;
    g_player->sacrificeCompletion = (steps - 1.0) / steps;
    // The challenge was written straight into the player, so without this save the relaunch would
    // not find it.
    g_player->save();
    relaunch();
    waitForPlay();
    holdWaves(false);
    power = g_player->xp;
    ASSERT_TRUE(fightUntil([this] { return game->shows("Sacrifice Complete"); }));
    ASSERT_TRUE(fightUntil([] { return g_player->currentSacrificeIndex == 0; }));
    // At least 500, not exactly, because orbs from other kills may be gathered on the way.
    EXPECT_TRUE(gatherOrbsUntil([power] { return g_player->xp >= power + 500; })) << "the reward is picked up";
    power = g_player->xp;
    relaunch();
    EXPECT_EQ(g_player->currentSacrificeIndex, 0);
    EXPECT_EQ(g_player->lastSacrificeIndex, SWORDMEN);
    EXPECT_EQ(g_player->xp, power);

    waitForPlay();
    walkOffTheEdge();
    dismissNotices();
    // The price is taken off beforehand: 10000 power must be 9625 after the rush.
    power = g_player->xp - 375;
    press("UI/sacrificesButton.png");
    press("Rush New Sacrifice 375 @");
    const int rushed = g_player->currentSacrificeIndex;
    ASSERT_NE(rushed, 0);
    EXPECT_EQ(g_player->xp, power);
    press(ButtonFrame::LEVEL);
    ASSERT_TRUE(waitUntil([] { return g_game->state == GameState::PLAY; }));
    EXPECT_EQ(g_player->currentLevel, sacrificeRow(rushed)->level());
    EXPECT_TRUE(g_dailySacrifices->on);
    relaunch();
    EXPECT_EQ(g_player->currentSacrificeIndex, rushed);
    EXPECT_EQ(g_player->xp, power);

    game->setDate("2026-03-03T12:00:00");
    waitForPlay();
    // A change to 0 would end this wait too, which is why the drawn index is also checked against
    // 0 below.
    ASSERT_TRUE(waitUntil([rushed] { return g_player->currentSacrificeIndex != rushed; }));
    const int drawn = g_player->currentSacrificeIndex;
    relaunch();
    EXPECT_EQ(g_player->lastSacrificeIndex, rushed);
    EXPECT_EQ(g_player->currentSacrificeIndex, drawn);
    EXPECT_NE(drawn, 0);

    // And all of it is given up.
    waitForPlay();
    togglePause();
    press(ButtonFrame::TO_SETTINGS);
    press("Reset Player");
    press(ButtonFrame::CHECK);
    // The reset asks twice, and the check mark before this is just the first answer.
    press("YES, to hell with it!");
    relaunch();
    EXPECT_EQ(g_player->maxLevel, 0);
    EXPECT_EQ(g_player->xp, 0);
    EXPECT_EQ(g_player->currentClass, ClassName::HERO);
    EXPECT_EQ(g_player->currentSacrificeIndex, 0);
    EXPECT_EQ(item(Power::PUSH).state, PowerState::LOCKED);
}

}  // namespace
}  // namespace zelkor
