// The debug switches that show a screen or a state without playing up to it.
#include "support/gameTest.h"

namespace zelkor {
namespace {

using Switches = GameTest;

TEST_F(Switches, TheGrowInPowerPreviewComesOnceAndCanBeClosed) {
    startRun();
    g_testGrowInPower = true;
    holdWaves(false);
    ASSERT_TRUE(waitUntil([] { return g_game->isPaused(); }));
    wait(3000);
    game->press("UI/buttonSheet.png#1");
    wait(3000);
    // The second wait gives the preview time to come again, so this also fails if it returns after
    // being closed.
    EXPECT_FALSE(g_game->isPaused() || g_ui->busy);
}

TEST_F(Switches, ATrailerOpensEveryLevel) {
    launch({{"maxLevel", 12.0}});
    g_trailer = true;
    startRun();
    g_game->abandonRun();
    wait(3000);
    // Level select is pressed on the menu that follows an abandoned run.
    game->press("UI/buttonLevelSelect.png");
    game->press("91");
    EXPECT_TRUE(waitUntil([] { return g_player->startLevel == 91; }));
}

TEST_F(Switches, OnlyADevelopersBuildTogglesTheDebugDrawing) {
    launch();
    // The release build goes first, while the drawing is still off: a press that did nothing
    // leaves g_debug false. The second press must then turn it on.
    for (const bool isRelease : {true, false}) {
        g_release = isRelease;
        game->key("b");
        EXPECT_EQ(g_debug, !isRelease);
    }
}

}  // namespace
}  // namespace zelkor
