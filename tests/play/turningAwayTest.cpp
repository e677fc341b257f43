// A player who turns to another window, or minimises this one, comes back to a fight that waited for them.
#include "interface/uiPauseScreen.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

constexpr auto QUESTION = "Quit Zelkor?";

class TurningAwayTest : public GameTest {
protected:
    static bool showsPausePanel() { return g_ui->pauseMenu && g_ui->pauseMenu->isShown(); }
};

TEST_F(TurningAwayTest, AFightPausesAsItsButtonWouldAndWaitsForThePlayer) {
    struct Case {
        const char* way;
        void (Playtest::*turnAway)();
        void (Playtest::*comeBack)();
    };
    constexpr Case CASES[] = {
        {"another window takes the keyboard", &Playtest::deactivate, &Playtest::step},
        {"the window is minimised and shown again", &Playtest::suspend, &Playtest::resume},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.way);
        launch();
        startRun();
        Npc& soldier = spawn(SpawnType::SOLDIER, g_hero->position() + Vec2{40, 0});
        const int health = g_hero->health;
        ((*game).*c.turnAway)();
        ((*game).*c.comeBack)();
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
    // And the fall ends the run as it would have.
    EXPECT_TRUE(waitUntil([] { return g_game->isGameOver(); }));
    game->deactivate();
    wait(500);
    EXPECT_FALSE(showsPausePanel());
}

}  // namespace
}  // namespace zelkor
