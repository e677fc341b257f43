/*
 * Plays through moments that are reported and reads the analytics log back from the data folder.
 * The log holds one JSON object on each line, which events() reduces to the event names in the
 * order written. The later tests put a link or a folder in the log's way, or write enough to fill
 * it, and check which files remain.
 */
#include "services/analytics.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/native/eventLog.h"
#include "platform/storage/disk.h"
#include "platform/storage/scratchFolder.h"
#include "profile/dailySacrifice.h"
#include "support/files.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnalyticsTest : public GameTest {
protected:
    std::string logFile() const { return folder.path() + "/analytics.log"; }
    std::string log() const { return readFile(logFile()).value_or(""); }
    std::vector<std::string> events() const {
        std::vector<std::string> names;
        std::istringstream lines(log());
        // parse() throws on a broken line, so an event that was cut off fails the test.
        for (std::string line; std::getline(lines, line);) names.push_back(nlohmann::json::parse(line).at("event"));
        return names;
    }
};

TEST_F(AnalyticsTest, EventsAreLoggedExceptOnAmazonAndTheKeyNeverIs) {
    launch({}, {.device = "amazon"});
    // The service exists here too; it just writes nothing.
    EXPECT_NE(analytics, nullptr);
    EXPECT_EQ(log(), "");

    // Set before the launch and removed right after, so that it does not reach later tests.
    setenv("ZELKOR_ANALYTICS_ANDROID_KEY", "hushhush", 1);
    launch();
    unsetenv("ZELKOR_ANALYTICS_ANDROID_KEY");
    EXPECT_THAT(log(), HasSubstr(R"("event":"START","parameters":{"mode":"NORMAL")"));
    EXPECT_THAT(log(), testing::Not(HasSubstr("hushhush")));
}

TEST_F(AnalyticsTest, ALinkPlantedAtTheLogIsNeverWrittenThrough) {
    const ScratchFolder outside;
    const std::string target = outside.path() + "/target";
    writeFile(target, "kept");
    std::filesystem::create_symlink(target, logFile());
    launch();
    EXPECT_EQ(readFile(target), "kept");
    // The link has been replaced by a file of its own, and the first events are in it.
    EXPECT_TRUE(isPlainFile(logFile()));
    EXPECT_THAT(events(), ElementsAre("START", "NEW PLAYER"));
}

TEST_F(AnalyticsTest, TheProfileReportsItsMomentsWithTheBuild) {
    launch({{"maxLevel", 30.0}, {"xp", 8000.0}, {"abilitySlot1", std::string("DART")}, {"attackDamage", 2.0}});
    EXPECT_THAT(events(), ElementsAre("START", "NEW PLAYER"));
    startRun(11);
    // Drops the events so far, so that the list at the end starts with the level-up.
    std::filesystem::remove(logFile());

    // 750,900 ms are 750 whole seconds, logged as 12:30.
    g_game->time = 750'900;
    g_player->levelUp();
    EXPECT_THAT(log(), HasSubstr(R"("powers":"DART attack 2 ","time":"12:30","version":"1.292","xp":"8000")"));
    g_player->buyItem(g_player->getItem(Power::SHIELD));
    // Setting the flag logs nothing at once: its event comes after that of the purchase on the
    // next line.
    g_player->logJoystick = true;
    g_player->buyLevel(91);
    g_dailySacrifices->rush();
    // The same call as two lines above, but this time it is refused, and the dialog is logged
    // instead of a purchase.
    g_player->buyLevel(91);
    g_game->abandonRun();
    game->start({.mode = GameMode::ENDLESS});
    g_player->newGame();
    EXPECT_THAT(events(), ElementsAre("LEVELUP 12", "BUY BOOST SHIELD", "BUY LEVEL 91", "FIXED JOYSTICK = true",
                                      "RUSH SACRIFICE", "NOTENOUGHPOWER_DIALOG", "DEAD", "START ENDLESS", "NEW GAME"));
}

TEST_F(AnalyticsTest, TheLogStaysSmallAndKeepsTheNewestEvents) {
    launch({}, {.device = "iphone"});
    // About a million bytes in all.
    for (int number = 1; number <= 100; ++number) {
        analytics->logEvent("EVENT " + std::to_string(number), {{"padding", std::string(10'000, 'x')}});
    }
    EXPECT_LE(log().size(), EventLog::MAX_BYTES);
    // file_size() throws when there is no such file, so this also proves that a full log was moved
    // aside.
    EXPECT_LE(std::filesystem::file_size(logFile() + ".old"), EventLog::MAX_BYTES);
    EXPECT_TRUE(log().find("EVENT 100") != std::string::npos);
}

TEST_F(AnalyticsTest, AFolderWhereTheFullLogGoesIsSetAsideAndTheLogGoesOn) {
    // A folder with something in it cannot simply be replaced by a file. It must be renamed with
    // its contents, here to the name ending in ".unreadable-1".
    std::filesystem::create_directories(logFile() + ".old/inside");
    writeFile(logFile() + ".old/inside/kept", "kept");
    launch();
    for (int number = 1; number <= 30; ++number) {
        analytics->logEvent("EVENT " + std::to_string(number), {{"padding", std::string(10'000, 'x')}});
    }
    EXPECT_TRUE(isPlainFile(logFile() + ".old"));
    EXPECT_EQ(readFile(logFile() + ".old.unreadable-1/inside/kept"), "kept");
    EXPECT_THAT(events(), testing::Contains("EVENT 30"));
}

}  // namespace
}  // namespace zelkor
