#include "services/analytics.h"

#include <filesystem>

#include "platform/native/eventLog.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

using testing::HasSubstr;

class AnalyticsTest : public GameTest {
protected:
    std::string logFile() const { return folder.path() + "/analytics.log"; }
    std::string log() const { return readFile(logFile()).value_or(""); }
};

TEST_F(AnalyticsTest, EventsAreLoggedExceptOnAmazonAndTheKeyNeverIs) {
    launch({}, {.device = "amazon"});
    EXPECT_NE(analytics, nullptr);
    EXPECT_EQ(log(), "");

    setenv("ZELKOR_ANALYTICS_ANDROID_KEY", "hushhush", 1);
    launch();
    unsetenv("ZELKOR_ANALYTICS_ANDROID_KEY");
    EXPECT_THAT(log(), HasSubstr(R"("event":"START","parameters":{"mode":"NORMAL")"));
    EXPECT_THAT(log(), testing::Not(HasSubstr("hushhush")));
}

TEST_F(AnalyticsTest, TheLogStaysSmallAndKeepsTheNewestEvents) {
    launch({}, {.device = "iphone"});
    for (int number = 1; number <= 100; ++number) {
        analytics->logEvent("EVENT " + std::to_string(number), {{"padding", std::string(10'000, 'x')}});
    }
    EXPECT_LE(log().size(), EventLog::MAX_BYTES);
    EXPECT_LE(std::filesystem::file_size(logFile() + ".old"), EventLog::MAX_BYTES);
    EXPECT_TRUE(log().find("EVENT 100") != std::string::npos);
}

}  // namespace
}  // namespace zelkor
