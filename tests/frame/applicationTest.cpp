/*
 * Launches the whole application on described devices and checks the globals it leaves behind:
 * loading order, sound across suspend and resume, system bars, insets and performance tier.
 * Loading is spread over frames, so a test that needs the audio manager or the game steps three
 * times after launching. The tests at the end call the settings, clock and time stamp functions
 * directly, without an application.
 */
#include "application.h"

#include <algorithm>
#include <filesystem>

#include "arena/game.h"
#include "core.h"
#include "frame/audioManager.h"
#include "frame/clock.h"
#include "frame/data.h"
#include "platform/native/system.h"
#include "platform/time/scheduler.h"
#include "services/gameNetworks.h"
#include "settings.h"
#include "support/platformTest.h"

namespace zelkor {
namespace {

class ApplicationTest : public PlatformTest {
protected:
    void launch(const Device& device) {
        // The old application has to go before the platform under it is replaced, and the new one
        // can only be built once the new platform stands. The data folder stays the same, so files
        // outlive a relaunch within a test.
        application.reset();
        platform.emplace(host, PlatformOptions{.device = device, .dataFolder = folder.path()});
        application.emplace();
    }
    void launch(std::string_view device = DEFAULT_DEVICE) { launch(deviceNamed(device)); }

    // Declared in the derived class, so it is destroyed before the platform that the base class
    // holds.
    std::optional<Application> application;
};

TEST_F(ApplicationTest, ShowsTheLoadingTextBeforeTheHeavyLoadingOnEveryDevice) {
    for (const char* device : {"android", "android-low", "amazon", "iphone", "iphone-notch", "ipad", "simulator"}) {
        SCOPED_TRACE(device);
        launch(device);
        EXPECT_TRUE(g_fadeRect->isVisible);
        EXPECT_FALSE(g_loadingTXT);
        // A phone's game service has yet to sign in.
        EXPECT_EQ(g_loggedIntoGC, device == std::string_view("simulator"));
        // Only iOS asks whether the player may be tracked, and it is answered no.
        EXPECT_EQ(g_system->trackingStatus() == TrackingStatus::DENIED, isIOS());
        step();
        EXPECT_EQ(g_loadingTXT->shownText(), "loading... ");
        // A frame in which nothing is loaded yet, between the one that sets the text and the one
        // that does the heavy work.
        step();
        EXPECT_FALSE(AM || g_game);
        step();
        EXPECT_TRUE(AM && g_game);
        EXPECT_EQ(g_time, g_scheduler->now());
    }
}

TEST_F(ApplicationTest, ALaunchKeepsNothingOfTheOneBefore) {
    launch("android-low");
    step(3);
    g_invincible = true;
    // Both are set to the opposite of what a fresh launch must show, so a value left over would be
    // noticed.
    g_pickUpSwordOnStart = g_justLaunched = false;
    application.reset();
    EXPECT_FALSE(AM || Data || g_fadeRect);

    launch();
    EXPECT_FALSE(g_invincible);
    EXPECT_TRUE(g_pickUpSwordOnStart && g_justLaunched);
    EXPECT_EQ(g_performance, Performance{});
    // Launching alone does not advance the clock; that takes a step.
    EXPECT_EQ(g_time, 0);
}

TEST_F(ApplicationTest, SuspendingStopsTheMusicAndResumingRestartsIt) {
    launch();
    send(SystemEvent::SUSPEND);  // before there is an audio manager
    send(SystemEvent::RESUME);
    step(3);
    AM->playStream(g_bossMusic);
    send(SystemEvent::SUSPEND);
    wait(500);
    // Music may be on either of the first two channels, so both are checked.
    EXPECT_FALSE(g_audio->isPlaying(1) || g_audio->isPlaying(2));
    send(SystemEvent::RESUME);
    wait(500);
    EXPECT_TRUE(g_audio->isPlaying(1) || g_audio->isPlaying(2));
}

TEST_F(ApplicationTest, ResumingLeavesThePausedGamesSoundsPausedButNotItsMusic) {
    launch();
    step(3);
    AM->playStream(g_bossMusic);
    const Channel loop = AM->play(AM->load("Sound/warpLightning.mp3"), {.loops = LOOP_FOREVER});
    // The paused round comes first; the second then shows that the same loop, on the same channel,
    // plays again. In both rounds the channel stays active, which means the loop was paused and
    // not stopped.
    for (const bool isPaused : {true, false}) {
        g_game->pause(isPaused);
        send(SystemEvent::SUSPEND);
        send(SystemEvent::RESUME);
        wait(100);
        EXPECT_EQ(g_audio->isPlaying(*loop), !isPaused);
        EXPECT_TRUE(g_audio->isActive(*loop));
        EXPECT_TRUE(g_audio->isPlaying(1));
    }
}

TEST_F(ApplicationTest, ResumingHidesAndroidsBarsAsItsVersionAllows) {
    using enum SystemUi;
    // Sticky mode begins between 4.3 and 4.4.2. A version that is no number, such as beta, is
    // treated like a recent one.
    for (const auto& [version, mode] : {std::pair{"4.3", IMMERSIVE},
                                        {"4.4.2", IMMERSIVE_STICKY},
                                        {"13", IMMERSIVE_STICKY},
                                        {"beta", IMMERSIVE_STICKY}}) {
        Device device = deviceNamed("android");
        device.platformVersion = version;
        launch(device);
        send(SystemEvent::SUSPEND);
        send(SystemEvent::RESUME);
        EXPECT_EQ(g_system->systemUi, mode) << version;
    }
}

TEST_F(ApplicationTest, OnlyTheSimulatorTakesScreenshots) {
    // The phone has to come first: both rounds share one folder, and a picture taken by the
    // simulator would still be there for the phone.
    for (const bool isSimulator : {false, true}) {
        launch(isSimulator ? "simulator" : "iphone");
        pressKey("f");
        const std::filesystem::directory_iterator files(folder.path());
        EXPECT_EQ(std::ranges::any_of(files, [](const auto& file) { return file.path().extension() == ".png"; }),
                  isSimulator);
    }
}

TEST_F(ApplicationTest, TallScreensGetInsetsAndANotchGetsCovers) {
    launch("iphone-notch");
    EXPECT_EQ(Vec2(g_edgeUIOffsetX, g_notchUIOffsetX), Vec2(27, 22));
    // The covers lie wholly outside the 480 wide stage, one beyond each side, and reach over its
    // full height of 320.
    EXPECT_LT(g_notchBezel[0]->contentBounds().right, 0);
    EXPECT_GT(g_notchBezel[1]->contentBounds().left, 480);
    EXPECT_NEAR(g_notchBezel[1]->contentHeight(), 320, 1e-6);

    Device tall = deviceNamed("android");
    // 2220 by 1080 is a ratio of about 2.06: tall enough for an edge inset, but without a notch
    // there is neither a second inset nor a cover.
    tall.pixelWidth = 1080;
    tall.pixelHeight = 2220;
    launch(tall);
    EXPECT_EQ(Vec2(g_edgeUIOffsetX, g_notchUIOffsetX), Vec2(16, 0));
    EXPECT_FALSE(g_notchBezel[0]);
}

TEST_F(ApplicationTest, WeakDevicesGetALowerTier) {
    Device android = deviceNamed("android");
    android.densityDpi = 320;
    launch(android);
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(g_performance, (Performance{60, 1, Quality::POOR}));

    Device iphone = deviceNamed("iphone");
    iphone.architecture = "iPhone3,1";
    launch(iphone);
    EXPECT_EQ(g_performance, (Performance{70, 2, Quality::POOR}));
}

TEST(Settings, OnlyADevelopersBuildKeepsItsCheats) {
    for (const bool isFinal : {false, true}) {
        // Resets what the previous round changed, so both rounds begin from the same settings.
        loadSettings();
        g_release = false;
        g_finalRelease = isFinal;
        g_invincible = g_demoMode = true;
        applyBuildRules();
        EXPECT_EQ(g_release, isFinal);
        EXPECT_EQ(g_invincible, !isFinal);
        EXPECT_EQ(g_xpCostX, isFinal ? 1 : 0.5);
        EXPECT_EQ(g_spawnDelay, isFinal ? 1800 : 0);
    }
    // The settings are globals, so they are put back for the tests that follow.
    loadSettings();
}

// A jump of 500 counts as 90.1 only, yet the clock remembers the real time: the next frame, at
// 560, lasts 60. After thirty frames of 100 the limit has risen with the average, and 100 passes
// uncut.
TEST(Clock, CutsAHitchShortButLetsASlowDeviceRunAtItsPace) {
    resetClock();
    advanceClock(500);
    EXPECT_EQ(g_msPerFrame, 90.1);
    EXPECT_NEAR(g_msPerFrameAvg, 27.01, 1e-9);
    advanceClock(560);
    EXPECT_EQ(g_msPerFrame, 60);
    for (int frame = 0; frame < 30; ++frame) advanceClock(g_time + 100);
    EXPECT_EQ(g_msPerFrame, 100);
}

TEST(TimeStamp, AppliesTheZoneAndRejectsWhatItCannotRead) {
    constexpr std::int64_t NOON = 1772366400;
    // All three mean the same moment: 13:30 less 1:30 is 12:00, with the quarter second dropped,
    // and 07:00 plus 5 is 12:00.
    for (const char* text : {"2026-03-01T12:00:00Z", "2026-03-01T13:30:00.25+01:30", "2026-03-01T07:00:00-05"}) {
        EXPECT_EQ(makeTimeStamp(text), NOON) << text;
    }
    EXPECT_EQ(makeTimeStamp("Sun Mar  1 12:00:00 UTC 2026", TimeForm::CTIME), NOON);
    // Dates that fit the pattern but not the calendar, such as 30 February or month 13, are
    // refused as well.
    for (const char* text : {"", "soon", "2026-02-30T12:00:00Z", "2026-13-01T12:00:00Z"}) {
        EXPECT_FALSE(makeTimeStamp(text)) << text;
    }
}

}  // namespace
}  // namespace zelkor
