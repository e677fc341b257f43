/*
 * Times the way from launch to the first wave: the title, the rising pillar, taking the sword, and
 * the shorter ways in by a restart or a skipped intro. Expected times are points on the frame
 * clock, not durations, so waitTill and timeWhen work with absolute values and a test adds its own
 * starting point where it needs one. Later tests check that the end of the intro respects an open
 * menu, a pause and a game over.
 */
#include "application.h"
#include "arena/pillar.h"
#include "frame/clock.h"
#include "interface/panel.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

using testing::Contains;

constexpr std::string_view SWORD = "Art/glowingSword.png";
constexpr double A_FEW_FRAMES = 120;

class StartTest : public GameTest {
protected:
    // Both are on the frame clock, in ms since the launch.
    void waitTill(double time) { wait(time - g_time); }
    // Gives the current time if the condition already holds, so events have to be awaited in the
    // order in which they happen.
    double timeWhen(const std::function<bool()>& isDone) {
        EXPECT_TRUE(waitUntil(isDone, 20'000));
        return g_time;
    }

    static bool isPlaying() { return g_game->state == GameState::PLAY; }
    static bool hasMusic() { return AM->isPlayingStream(); }
    static bool hasWave() { return g_game->liveEnemies > 0; }
    static bool heroStands() { return g_hero->state != State::SPAWN; }

    const Record returningPlayer{{"sessions", 3.0}, {"currentLevel", 1.0}};
};

TEST_F(StartTest, ANewPlayerSeesTheTitleAndThePillarRiseAndTakesTheSword) {
    launch();
    waitTill(3000);
    EXPECT_THAT(game->texts(), Contains("zelkor"));
    game->tap({240, 100});  // nothing is skipped the first time
    EXPECT_NEAR(timeWhen([] { return !g_fadeRect->isVisible; }), 7950, A_FEW_FRAMES);
    // The pillar starts 301 units below its place and has risen to 0 by the check after play
    // begins.
    EXPECT_EQ(g_currentLevel->pillar->y, 301);
    EXPECT_NEAR(timeWhen(isPlaying), 10'850, A_FEW_FRAMES);

    wait(9000);
    EXPECT_EQ(g_currentLevel->pillar->y, 0);
    EXPECT_TRUE(game->shows(SWORD));
    EXPECT_FALSE(g_hero->hasSword || hasMusic() || hasWave());

    g_hero->goTo({1, 12});
    const double taken = timeWhen([] { return g_hero->hasSword; });
    EXPECT_FALSE(game->shows(SWORD) || g_hero->isMobile);
    // What follows is counted from the taking of the sword, since the game waits for the hero to
    // fetch it. The wave at 9800 comes 4800 ms after level 1 begins.
    EXPECT_NEAR(timeWhen(hasMusic), taken + 1000, A_FEW_FRAMES);
    EXPECT_NEAR(timeWhen([] { return g_player->currentLevel == 1; }), taken + 5000, A_FEW_FRAMES);
    EXPECT_TRUE(g_hero->isMobile);
    EXPECT_NEAR(timeWhen(hasWave), taken + 9800, A_FEW_FRAMES);
}

TEST_F(StartTest, TheTitleIsAJokeOnTheFirstOfApril) {
    launch({}, {.date = "2026-04-01T12:00:00"});
    waitTill(3000);
    EXPECT_THAT(game->texts(), Contains("Flappy Zelkor"));
}

TEST_F(StartTest, ARestartHasNoIntroAndANewGameHasOne) {
    launch(returningPlayer);
    // The second start names no level and still expects 3, which the first one left behind, so the
    // order of the two matters.
    for (const RunStart start : {RunStart{.level = 3}, RunStart{.mode = GameMode::ENDLESS}}) {
        game->start(start);
        const double began = g_time;
        EXPECT_EQ(g_game->mode, start.mode);
        EXPECT_EQ(g_player->currentLevel, 3);
        EXPECT_TRUE(g_hero->hasSword);
        EXPECT_NEAR(timeWhen(isPlaying), began + 1000, A_FEW_FRAMES);
        EXPECT_THAT(game->texts(), testing::Not(Contains("zelkor")));
    }
    game->start({.level = 0});
    wait(3000);
    EXPECT_THAT(game->texts(), Contains("zelkor"));
    EXPECT_FALSE(g_hero->hasSword || isPlaying());
}

TEST_F(StartTest, ASkipAtAnyMomentLeadsToAFightWithMusic) {
    const struct {
        // A skip at 2100 or 4300 still has to wait until 5450 for play, while one at 4600 or 9900
        // takes effect at once.
        double skipAt, playAt, level;
    } cases[] = {{2100, 5450, 0}, {4300, 5450, 1}, {4600, 4600, 1}, {9900, 9900, 0}};
    for (const auto& [skipAt, playAt, level] : cases) {
        SCOPED_TRACE(skipAt);
        launch({{"sessions", 3.0}, {"currentLevel", level}});
        waitTill(skipAt);
        game->tap({240, 100});
        // The second tap shows that skipping twice does no harm.
        game->tap({240, 100});
        EXPECT_NEAR(timeWhen(isPlaying), playAt, A_FEW_FRAMES);
        EXPECT_TRUE(waitUntil([] { return heroStands() && hasMusic() && hasWave(); }));
        EXPECT_EQ(g_player->currentLevel, 1);
        EXPECT_EQ(g_currentLevel->pillar->y, 0);
        EXPECT_TRUE(g_hero->hasSword && g_ui->isVisible);
        EXPECT_FALSE(game->shows(SWORD) || g_fadeRect->isVisible);
    }
}

TEST_F(StartTest, PlayWaitsForAMenuThatIsOpenAsTheIntroEnds) {
    launch();
    Panel& menu = g_game->add<Panel>();
    g_ui->currentFocus = &menu;
    // Without the menu, play would have begun at about 10,850, so by 12,000 the menu is what holds
    // it back.
    waitTill(12'000);
    EXPECT_FALSE(isPlaying());
    menu.remove();
    EXPECT_TRUE(waitUntil(isPlaying, A_FEW_FRAMES));
}

TEST_F(StartTest, TheEndOfASkippedIntroUndoesNeitherAPauseNorAGameOver) {
    for (const GameState state : {GameState::PAUSED, GameState::GAMEOVER}) {
        launch(returningPlayer);
        waitTill(5000);
        g_currentLevel->skipIntro();
        wait(1000);
        state == GameState::PAUSED ? g_game->pause(true) : g_game->abandonRun();
        // Waits past the time at which even an unskipped intro would have ended, so that a
        // leftover step of it would have changed the state.
        waitTill(14'500);
        EXPECT_EQ(g_game->state, state);
        if (g_game->isGameOver()) {
            EXPECT_THAT(g_gameMusic, testing::Not(Contains(AM->getCurrentStream().value_or(""))));
        }
    }
}

}  // namespace
}  // namespace zelkor
