/*
 * Feeds short scripts to runScript and checks its answers, the errors it throws or what became of
 * the game. Every test has a Playtest of its own, and all scripts run within one test share it, so
 * a later script goes on where the last one stopped. Some tests also reach into the globals
 * directly, to set up or see what a script can't.
 */
#include "playtest/script.h"

#include <gmock/gmock.h>

#include <sstream>

#include "platform/display/plainText.h"
#include "platform/display/stage.h"
#include "platform/native/system.h"
#include "platform/storage/storage.h"
#include "playtest/playtest.h"

namespace zelkor {
namespace {

using testing::HasSubstr;

class ScriptTest : public testing::Test {
protected:
    // Gives back all that the script printed; an error passes through as an exception, and the
    // answers before it are lost.
    std::string run(const std::string& script) {
        std::istringstream lines(script);
        std::ostringstream answers;
        runScript(game, lines, answers);
        return answers.str();
    }

    Playtest game;
};

TEST_F(ScriptTest, ABadCommandIsReportedWithItsLine) {
    for (const std::string line :
         {"dance", "wait", "wait -1", "wait nan", "wait 5 6", "key spcae down", "key a sideways", "axis 1 2",
          "touch began x 1 1", "press Nothing here", "set g_nothing true", "start 101", "spawn Soldier",
          "spawn slime 4", "date 2026-02-30T12:00:00", "shot /dev/null/shot.png"}) {
        EXPECT_THAT([&] { run("# a comment\n\n" + line); }, testing::ThrowsMessage<Error>(HasSubstr("line 3: ")))
            << line;
    }
}

TEST_F(ScriptTest, PressesTheFrontmostVisibleText) {
    game.wait(500);
    std::vector<int> pressed;
    // The third is hidden and the second was added after the first, so the second is the frontmost
    // that can be seen. The state lists the two visible ones, but only 2 is pressed.
    for (const int number : {1, 2, 3}) {
        PlainText& text = g_stage->overlay().add<PlainText>("Press me", 18);
        text.setPosition({240, 80 * number});
        text.isVisible = number < 3;
        text.onTouch = [&pressed, number](const TouchEvent& touch) {
            // Counts the end of a touch only, so that one press isn't noted twice.
            if (touch.isOver()) pressed.push_back(number);
            return true;
        };
    }
    EXPECT_THAT(run("press Press me\nstate"), HasSubstr(R"("Press me","Press me"])"));
    EXPECT_THAT(pressed, testing::ElementsAre(2));
}

TEST_F(ScriptTest, ARelaunchKeepsTheDataFolderAndTheCalendar) {
    g_storage->save("note", {{"kept", true}});
    // One second before midnight on New Year's Eve: the wait carries the clock into 2031, and the
    // relaunch must not set it back.
    run("date 2030-12-31T23:59:59\nwait 1000\nrelaunch");
    EXPECT_TRUE(g_storage->load("note").contains("kept"));
    EXPECT_EQ(g_system->localTime(g_system->calendarTime()).tm_year + 1900, 2031);
}

TEST_F(ScriptTest, StartsARunSpawnsAndDescribesThem) {
    EXPECT_THAT(run("state"), HasSubstr(R"("state":"INIT")"));
    const std::string state = run("start 3\nwait 4500\nspawn longshot 40 10\nstate");
    EXPECT_THAT(state, HasSubstr(R"("state":"PLAY","mode":"NORMAL","level":3,)"));
    EXPECT_THAT(state, HasSubstr(R"("health":4,"state":"IDLE","hasSword":true})"));
    EXPECT_THAT(state, HasSubstr(R"("bossName":"Longshot","x":40.0,"y":10.0,)"));
    EXPECT_THAT(run("start ENDLESS\nstate"), HasSubstr(R"("mode":"ENDLESS")"));
}

TEST_F(ScriptTest, TheMonkeyNeverConfirmsQuitting) {
    for (int round = 0; round < 10; ++round) {
        // Asks anew in each round, because the monkey may have answered the last question early
        // on.
        g_system->showAlert(*g_stage, "Exit?", "Quit Zelkor?", {"Yes", "No"}, [](int answer) { EXPECT_NE(answer, 1); });
        run("monkey 500");
    }
    EXPECT_FALSE(game.hasQuit());
}

}  // namespace
}  // namespace zelkor
