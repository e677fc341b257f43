// A player who turns to another window, or minimises this one, comes back to a fight that waited for them.
#include <fmt/core.h>

#include <sstream>

#include "arena/pillar.h"
#include "interface/button.h"
#include "interface/buttonSheet.h"
#include "interface/uiGameOverMenu.h"
#include "interface/uiPauseScreen.h"
#include "platform/display/stage.h"
#include "platform/native/system.h"
#include "playtest/script.h"
#include "playtest/sight.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

constexpr auto QUESTION = "Quit Zelkor?";
// Far longer than the first wave of these runs takes to reach a hero who stands still.
constexpr double AWAY_MS = 30 * SECOND_MS;
constexpr double DIALOG_POP_MS = 400;

struct Way {
    const char* name;
    void (Playtest::*turnAway)();
    void (Playtest::*comeBack)();
};
constexpr Way WAYS[] = {
    {"another window takes the keyboard", &Playtest::deactivate, &Playtest::step},
    {"the window is minimised and shown again", &Playtest::suspend, &Playtest::resume},
};

class TurningAwayTest : public GameTest {
protected:
    static bool showsPausePanel() { return g_ui->pauseMenu && g_ui->pauseMenu->isShown(); }

    // A new player's first run, up to the hero's taking the sword; the HUD comes five seconds later.
    void takeTheSword() {
        launch();
        ASSERT_TRUE(waitUntil([] { return g_currentLevel->pillar->y == 0 && g_hero->isIdle(); }, MINUTE_MS));
        g_hero->goTo({1, 12});
        ASSERT_TRUE(waitUntil([] { return g_hero->hasSword; }));
    }
    // A run of a player far on, ended at once for the game-over menu. A daily challenge is on offer there.
    void openTheMenu() {
        launch({{"maxLevel", 60.0}, {"currentLevel", 51.0}, {"sessions", 5.0}});
        g_player->currentSacrificeIndex = 1;
        g_player->sacrificeCompletion = 0;
        g_player->dailySacrificeTimeStamp = g_system->calendarTime();
        startRun(51);
        g_game->abandonRun();
        ASSERT_TRUE(waitUntil([] { return g_ui->gameOverMenu && g_ui->gameOverMenu->isReady(); }));
    }
    // Presses a button that starts a run, and runs until the run has begun.
    void startBy(const std::string& button) {
        ASSERT_TRUE(game->shows(button));
        game->press(button);
        ASSERT_TRUE(waitUntil([] { return !g_game->isGameOver(); }));
    }
    static std::string buttonImage(int frame) { return fmt::format("UI/buttonSheet.png#{}", frame); }
    // Runs into the HUD's slide in, to where the pause button is on the screen but not yet at rest.
    void waitForTheHudToShow() {
        ASSERT_TRUE(waitUntil([this] { return game->shows("UI/pauseButton.png"); }, MINUTE_MS));
    }

    // Where the player finds the pause button, the rightmost heart and the score, if on the screen at all.
    static std::string hudPlaces() {
        const auto place = [](std::optional<Vec2> point) {
            const bool isOnScreen = point && screen().bounds.contains(*point);
            return isOnScreen ? fmt::format("({:.1f}, {:.1f})", point->x, point->y) : std::string("off the screen");
        };
        const Node& top = *g_ui->pauseButton().parent();
        return fmt::format("pause button {}, heart {}, score {}", place(locate("UI/pauseButton.png")),
                           place(top.localToContent(g_ui->heartPosition(1))), place(locate("SCR")));
    }
    // The pause is the one that the fight gives: its HUD stands where a pause later in the same run leaves it, and
    // its button resumes.
    void expectsThePauseOfAFight() {
        const std::string places = hudPlaces();
        if (!game->shows("UI/pauseButton.png")) {
            ADD_FAILURE() << "no pause button to resume with: " << places;
            return;
        }
        game->press("UI/pauseButton.png");
        EXPECT_FALSE(g_game->isPaused());
        const double time = g_game->time;
        wait(SECOND_MS);
        EXPECT_GT(g_game->time, time) << "the fight did not go on";
        EXPECT_FALSE(showsPausePanel());
        game->key("p");
        EXPECT_TRUE(g_game->isPaused());
        EXPECT_EQ(places, hudPlaces());
    }

    // Moments before the pause button can pause, each in a launch of its own.
    const std::pair<const char*, std::function<void()>> beforeTheButton[3] = {
        {"the sword is taken", [this] { takeTheSword(); }},
        {"the game-over menu continues",
         [this] {
             openTheMenu();
             startBy("UI/buttonContinue.png");
         }},
        {"the daily dialog starts a run",
         [this] {
             openTheMenu();
             game->press("UI/sacrificesButtonOn.png");
             wait(DIALOG_POP_MS);
             startBy(buttonImage(ButtonFrame::LEVEL));
         }},
    };
};

TEST_F(TurningAwayTest, AFightPausesAsItsButtonWouldAndWaitsForThePlayer) {
    for (const Way& way : WAYS) {
        SCOPED_TRACE(way.name);
        launch();
        startRun();
        Npc& soldier = spawn(SpawnType::SOLDIER, g_hero->position() + Vec2{40, 0});
        const int health = g_hero->health;
        ((*game).*way.turnAway)();
        ((*game).*way.comeBack)();
        wait(5000);
        EXPECT_TRUE(g_game->isPaused());
        EXPECT_TRUE(showsPausePanel());
        EXPECT_EQ(g_hero->health, health) << "the soldier fought on";

        // The pause button takes it from there.
        game->key("p");
        EXPECT_FALSE(g_game->isPaused());
        EXPECT_TRUE(waitUntil([&] { return g_hero->health < health || soldier.isDead; }));
    }
}

// The fight is on its way, but the pause button does not pause yet.
TEST_F(TurningAwayTest, APauseThatCantBeGivenYetComesWithTheButton) {
    const std::pair<const char*, std::function<void()>> turns[] = {
        {"100 ms after", [this] { wait(100); }},
        {"2000 ms after", [this] { wait(2000); }},
        {"4000 ms after", [this] { wait(4000); }},
        {"as the HUD comes in after", [this] { waitForTheHudToShow(); }},
    };
    for (const auto& [moment, reach] : beforeTheButton) {
        for (const auto& [when, turn] : turns) {
            for (const Way& way : WAYS) {
                SCOPED_TRACE(fmt::format("{}, {} {}", way.name, when, moment));
                reach();
                if (HasFatalFailure()) return;
                turn();
                if (HasFatalFailure()) return;
                const int health = g_hero->health;
                ((*game).*way.turnAway)();
                ((*game).*way.comeBack)();
                EXPECT_FALSE(showsPausePanel()) << "the pause was given at once";
                wait(AWAY_MS);
                EXPECT_TRUE(g_game->isPaused());
                EXPECT_TRUE(showsPausePanel());
                EXPECT_EQ(g_hero->health, health);
                expectsThePauseOfAFight();
            }
        }
    }
}

// As players met it: turned away just after taking the sword, or paused there, and found a pause without its button.
TEST_F(TurningAwayTest, AScriptThatPausesAtTheSwordComesBackToThePauseButton) {
    for (const std::string pause : {"deactivate\nwait 30000\n", "wait 1000\nkey p\nwait 300\n"}) {
        SCOPED_TRACE(pause);
        game.emplace();
        std::istringstream away("wait 15000\nkey down down\nwait 1150\nkey down up\n" + pause);
        std::istringstream back("press UI/pauseButton.png\n");
        std::ostringstream answers;
        runScript(*game, away, answers);
        ASSERT_TRUE(g_hero->hasSword) << "the script no longer reaches the sword";
        EXPECT_TRUE(g_game->isPaused() && showsPausePanel());
        EXPECT_NO_THROW(runScript(*game, back, answers));
        EXPECT_FALSE(g_game->isPaused());
        const double time = g_game->time;
        wait(SECOND_MS);
        EXPECT_GT(g_game->time, time);
        EXPECT_FALSE(showsPausePanel());
    }
}

// The player's own pause before the level begins, even before the hero has come, shows what a pause in a fight
// shows; what only the pause showed goes with it.
TEST_F(TurningAwayTest, APausePressedBeforeTheLevelShowsTheHudOfAFight) {
    const auto afterTheSword = [this](double ms) {
        takeTheSword();
        wait(ms);
    };
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"as the pillar rises",
         [this] {
             launch();
             ASSERT_TRUE(waitUntil([] { return g_ui->canPause(); }, MINUTE_MS));
             ASSERT_FALSE(g_ui->isVisible);
         }},
        {"as the hero waits to walk to the sword",
         [this] {
             launch();
             ASSERT_TRUE(waitUntil([] { return g_currentLevel->pillar->y == 0 && g_hero->isIdle(); }, MINUTE_MS));
         }},
        {"100 ms after the sword is taken", [&] { afterTheSword(100); }},
        {"2500 ms after the sword is taken", [&] { afterTheSword(2500); }},
        {"4900 ms after the sword is taken", [&] { afterTheSword(4900); }},
    };
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        reach();
        if (HasFatalFailure()) return;
        ASSERT_FALSE(game->shows("UI/pauseButton.png"));
        game->key("p");
        EXPECT_TRUE(g_game->isPaused() && showsPausePanel());
        const std::string places = hudPlaces();
        ASSERT_TRUE(game->shows("UI/pauseButton.png")) << places;
        game->press("UI/pauseButton.png");
        EXPECT_FALSE(g_game->isPaused());
        EXPECT_FALSE(game->shows("UI/pauseButton.png")) << "the pause left the HUD behind";
        game->key("p");
        EXPECT_EQ(hudPlaces(), places);
        expectsThePauseOfAFight();
    }
}

// The player's own pause, which comes at once, shows the HUD as the remembered one does.
TEST_F(TurningAwayTest, APausePressedAsTheHudComesInShowsItInPlace) {
    for (const auto& [moment, reach] : beforeTheButton) {
        SCOPED_TRACE(moment);
        reach();
        if (HasFatalFailure()) return;
        waitForTheHudToShow();
        if (HasFatalFailure()) return;
        game->key("p");
        EXPECT_TRUE(g_game->isPaused() && showsPausePanel());
        expectsThePauseOfAFight();
    }
}

TEST_F(TurningAwayTest, APlayerWhoIsBackBeforeThePauseCouldBeGivenPlaysOn) {
    for (const auto& [moment, reach] : beforeTheButton) {
        for (const bool isHudComingIn : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", isHudComingIn ? "as the HUD comes in after " : "", moment));
            reach();
            if (HasFatalFailure()) return;
            if (isHudComingIn) waitForTheHudToShow();
            if (HasFatalFailure()) return;
            const int health = g_hero->health;
            game->deactivate();
            wait(100);
            game->activate();
            EXPECT_TRUE(waitUntil([health] { return g_hero->health < health; }, AWAY_MS))
                << "nor would the fight have waited";
            EXPECT_FALSE(g_game->isPaused() || showsPausePanel());
        }
    }
}

TEST_F(TurningAwayTest, WhereThePauseButtonWouldNotPauseNothingChanges) {
    struct Case {
        const char* moment;
        std::function<void()> reach;
        const char* shown;
    };
    const Case CASES[] = {
        {"the title", [] {}, nullptr},
        {"paused already",
         [this] {
             startRun();
             game->key("p");
         },
         nullptr},
        {"the quit question",
         [this] {
             startRun();
             game->key("back");
             game->key("back");
         },
         QUESTION},
        {"the hero falling",
         [this] {
             startRun();
             g_hero->setPosition({Level::radius + 30, 0});
             wait(100);
         },
         nullptr},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.moment);
        launch();
        c.reach();
        const bool wasPaused = g_game->isPaused(), showedPanel = showsPausePanel();
        game->deactivate();
        wait(500);
        EXPECT_EQ(g_game->isPaused(), wasPaused);
        EXPECT_EQ(showsPausePanel(), showedPanel);
        if (c.shown) {
            EXPECT_TRUE(game->shows(c.shown));
        }
    }
    // And the fall ends the run as it would have. What the run could not pause is not carried into the next.
    EXPECT_TRUE(waitUntil([] { return g_game->isGameOver(); }));
    game->deactivate();
    wait(500);
    EXPECT_FALSE(showsPausePanel());
    game->start({.level = 1});
    wait(AWAY_MS);
    EXPECT_FALSE(showsPausePanel());
}

}  // namespace
}  // namespace zelkor
