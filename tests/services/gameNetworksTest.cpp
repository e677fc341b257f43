/*
 * Runs both game network bridges against a service on the device whose answers the tests control.
 * A test opens a device, may change how the service answers, and then lets the sign-in settle;
 * play() does all this in one go when the usual answers will do. Runs are then finished or
 * achievements unlocked, and the results are read from the service's box or from the screen. A
 * relaunch signs in again on the same data, which shows what was kept.
 */
#include <fmt/core.h>

#include "frame/flashText.h"
#include "platform/display/stage.h"
#include "platform/storage/disk.h"
#include "services/gameNetworksGoogle.h"
#include "services/serviceTest.h"
#include "support/files.h"

namespace zelkor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view CANNOT_CONNECT = "cannot connect to game network";

void answerSignInsWith(SignInAnswer answer) {
    // The answer is captured by value, because the function is called long after this one has
    // returned. It holds for sign-ins judged from now on.
    g_gameService->judgeSignIn = [answer](bool) { return answer; };
}

class BridgeTest : public ServiceTest, public testing::WithParamInterface<const char*> {
protected:
    void finishRun(GameMode mode, int score) {
        game->start({1, mode});
        g_player->addScore(score);
        g_game->gameOver();
    }
    // Throws if nothing was ever sent to this board, which fails the test.
    static double onBoard(const std::string& id) { return std::get<double>(box().at(id)); }
};

INSTANTIATE_TEST_SUITE_P(Bridges, BridgeTest, BOTH_BRIDGES);

TEST_P(BridgeTest, ScoresReachTheirBoardsAndOnlyHigherOnesComeBack) {
    play(GetParam());
    g_player->endlessBestTime = 95'400;
    finishRun(GameMode::NORMAL, 1200);
    EXPECT_EQ(onBoard(g_leaderBoardName), 1200);
    // A normal run must leave both endless boards untouched.
    EXPECT_FALSE(box().contains(g_leaderBoardEndless) || box().contains(g_leaderBoardEndlessTime));
    finishRun(GameMode::ENDLESS, 700);
    EXPECT_EQ(onBoard(g_leaderBoardEndless), 700);
    // Game Center's board counts whole seconds and Google's counts milliseconds, but the 400 ms
    // are dropped on both.
    EXPECT_EQ(onBoard(g_leaderBoardEndlessTime), g_gameNetworkName == "gamecenter" ? 95 : 95'000);

    // Overwrites the player's own bests, signs in again and answers what they have become. Zeros
    // are replaced by the boards' values, 95,000 ms for the time on either bridge, and higher
    // values stay.
    const auto relaunchWith = [this](int score, double time) {
        g_player->highScore = g_player->endlessHighScore = score;
        g_player->endlessBestTime = time;
        game->relaunch();
        settle();
        return std::tuple(g_player->highScore, g_player->endlessHighScore, g_player->endlessBestTime);
    };
    EXPECT_EQ(relaunchWith(0, 0), std::tuple(1200, 700, 95'000));
    EXPECT_EQ(relaunchWith(5000, 200'000), std::tuple(5000, 5000, 200'000));

    g_player->highScore = 0;
    finishRun(GameMode::NORMAL, 10);
    // The board still at 1200 also shows that the 5000 above was not sent by the relaunch.
    EXPECT_EQ(onBoard(g_leaderBoardName), 1200) << "a board keeps its best";
}

TEST_P(BridgeTest, TheViewsShowWhatWasEarnedAndClosingThemDoesNotSignOut) {
    play(GetParam());
    g_player->endlessBestTime = 95'400;
    finishRun(GameMode::ENDLESS, 700);
    unlockAchievement(Achievement::MASSPUSH);
    game->setDate("2026-03-02T00:00:01");
    game->relaunch();
    settle();

    ShowLeaderboards();
    const std::vector<std::string> texts = game->texts();
    // The view is the last thing drawn, and its texts are three rows of three and the button, ten
    // in all. The normal score has no entry because just an endless run was played, and 95 seconds
    // read as 1:35.
    EXPECT_THAT(std::vector(texts.end() - 10, texts.end()),
                ElementsAre("High score", "-", "-", "Endless score", "-", "700", "Endless time", "-", "1:35", "Close"))
        << "a new week has begun";
    game->press("Close");
    ShowAchievements();
    EXPECT_TRUE(game->shows("Achievements: 1 of 13") && game->shows("Freeze seven enemies at once."));
    game->key("buttonB");
    EXPECT_FALSE(game->shows("Close"));
    EXPECT_TRUE(g_loggedIntoGC);
}

TEST_P(BridgeTest, WhileSignedOutNothingIsSentAndTheScoreStaysMarked) {
    // Not play(), which would have signed in before the answer could be changed.
    open(GetParam());
    answerSignInsWith(SignInAnswer::FAILED);
    settle();
    EXPECT_FALSE(unlockAchievement(Achievement::MASSPUSH));
    finishRun(GameMode::NORMAL, 300);
    EXPECT_THAT(box(), IsEmpty());
    // The mark stays set because the score did not reach a board; the later run relies on it.
    EXPECT_TRUE(g_player->updateScore);

    ShowAchievements();
    wait(400);
    EXPECT_FALSE(game->shows("Close"));
    EXPECT_EQ(game->shows(CANNOT_CONNECT), g_gameNetworkName == "gamecenter") << "Android tries again instead";

    answerSignInsWith(SignInAnswer::SIGNED_IN);
    game->relaunch();
    settle();
    finishRun(GameMode::NORMAL, 10);
    // That run scored 10, so the 300 comes from the run finished while signed out.
    EXPECT_EQ(onBoard(g_leaderBoardName), 300) << "the next game over that is signed in submits the best";
}

TEST_F(ServiceTest, ATrailerSignsNothingInOnIos) {
    open("iphone");
    // Must be set between open() and settle(), before the sign-in takes place.
    g_trailer = true;
    settle();
    EXPECT_FALSE(g_loggedIntoGC);
    ShowLeaderboards();
    EXPECT_TRUE(game->shows(CANNOT_CONNECT));
}

TEST_F(ServiceTest, IosAsksAgainForEachUnlockAndShowsEachBannerOnceInItsTurn) {
    play("iphone");
    // The repeated unlock is accepted again, yet it must not queue a second banner.
    for (const Achievement achievement : {Achievement::MASSPUSH, Achievement::MASSPUSH, Achievement::DODGEBALL}) {
        EXPECT_TRUE(unlockAchievement(achievement));
    }
    // One second into the first banner. Another BANNER_TIME leads one second into the second,
    // where a repeated Mass Push would show, and one more must leave the overlay empty.
    wait(1000);
    EXPECT_TRUE(game->shows("Mass Push") && !game->shows("Dodgeball"));
    wait(BANNER_TIME);
    EXPECT_TRUE(game->shows("Dodgeball") && !game->shows("Mass Push"));
    wait(BANNER_TIME);
    EXPECT_EQ(g_stage->overlay().numChildren(), 0);
}

// A box that loads, compact, but would be written out larger than a box may be, is not written and stays readable.
TEST_F(ServiceTest, ABoxThatWouldBeWrittenTooLargeToReadIsKeptAsItWas) {
    std::string compact = R"({"zelkor.main":1200)";
    // Each entry takes 15 characters, so about 68,000 of them are needed.
    for (int key = 0; compact.size() < 1'020'000; ++key) compact += fmt::format(R"(,"kept{:06}":1)", key);
    compact += "}";
    // The box must still be small enough to load, or the test would not reach the save.
    ASSERT_LT(compact.size(), Storage::MAX_BOX_BYTES);
    const std::string file = folder.path() + "/gamecenter.json";
    writeFile(file, compact);
    play("iphone");
    ASSERT_EQ(std::get<double>(box().at("zelkor.main")), 1200);

    testing::internal::CaptureStderr();
    unlockAchievement(Achievement::MASSPUSH);
    waitForAnswers();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("can't save " + file + ": too large"));
    // Compared inside EXPECT_TRUE, so that a failure does not print a megabyte twice.
    EXPECT_TRUE(readFile(file) == compact);
    game->relaunch();
    settle();
    EXPECT_EQ(std::get<double>(box().at("zelkor.main")), 1200) << "the best score is still there";
}

TEST_F(ServiceTest, AndroidUnlocksOnceAndOnlyWhenItHasTheList) {
    open("android");
    // Slow enough to separate the sign-in from the list of achievements that is asked for next.
    // Signed in without the list, an unlock is refused; the 1500 ms below outlast that request.
    g_gameService->latency = 1000;
    ASSERT_TRUE(waitUntil([] { return g_loggedIntoGC; }));
    EXPECT_FALSE(unlockAchievement(Achievement::MASSPUSH));
    wait(1500);
    EXPECT_TRUE(unlockAchievement(Achievement::MASSPUSH));
    EXPECT_FALSE(unlockAchievement(Achievement::MASSPUSH));
    EXPECT_TRUE(waitUntil([this] { return game->shows("Achievement Unlocked: masspush"); }));
    EXPECT_EQ(g_flashText->y, g_flashText->defaultPosition().y - 100);

    g_gameService->refusesRequests = true;
    // True means that the request was sent, not that it was granted. After a refusal the banner
    // stays away and the bridge does not ask again until the next launch.
    EXPECT_TRUE(unlockAchievement(Achievement::MASSFREEZE));
    EXPECT_FALSE(waitUntil([this] { return game->shows("Achievement Unlocked: massfreeze"); }, 1500));
    EXPECT_FALSE(unlockAchievement(Achievement::MASSFREEZE));

    game->relaunch();
    settle();
    // After the relaunch the service's list decides: Mass Push is in it, and the refused one can
    // be tried again.
    EXPECT_FALSE(unlockAchievement(Achievement::MASSPUSH));
    EXPECT_TRUE(unlockAchievement(Achievement::MASSFREEZE));
}

TEST_F(ServiceTest, AndroidRetriesAFailedSignInFromAButtonButNotAnUnclearOne) {
    open("android");
    // Fails the sign-in at launch, which no user asked for, and accepts the one that comes from a
    // button.
    g_gameService->judgeSignIn = [](bool isUser) { return isUser ? SignInAnswer::SIGNED_IN : SignInAnswer::FAILED; };
    settle();
    EXPECT_FALSE(g_loggedIntoGC);
    ShowLeaderboards();
    waitForAnswers();
    EXPECT_EQ(g_gameNetworkState, GameNetworkState::LOGGED_IN);
    EXPECT_EQ(GooglePlayerName, "Player");
    // The button's press was spent on signing in; the view itself does not open.
    EXPECT_FALSE(game->shows("Close"));

    open("android");
    answerSignInsWith(SignInAnswer::NEEDS_SIGN_IN_VIEW);
    settle();
    // The service would accept now, but after the unclear answer the bridge must not ask again.
    answerSignInsWith(SignInAnswer::SIGNED_IN);
    ShowLeaderboards();
    waitForAnswers();
    EXPECT_TRUE(game->shows(CANNOT_CONNECT));
    EXPECT_FALSE(g_loggedIntoGC);
}

TEST_F(ServiceTest, AndroidIsSignedInAtOnceByAServiceThatIsConnectedAlready) {
    open("android");
    answerSignInsWith(SignInAnswer::FAILED);
    settle();
    answerSignInsWith(SignInAnswer::SIGNED_IN);
    // Connects the service directly, past the bridge, which still counts as signed out.
    g_gameService->signIn(*g_stage, true, [](SignInAnswer) {});
    waitForAnswers();
    // Returns true with the flag already set and no wait needed. The second call returns false,
    // since there is nothing left to do.
    EXPECT_TRUE(GooglePlayLogin());
    EXPECT_TRUE(g_loggedIntoGC);
    EXPECT_FALSE(GooglePlayLogin());
}

TEST_F(ServiceTest, TheSimulatorHasNoBridge) {
    open("simulator");
    settle();
    EXPECT_EQ(g_gameNetwork, nullptr);
    // The flag is true although there is no bridge, so being signed in does not mean that
    // g_gameNetwork can be used.
    EXPECT_TRUE(g_loggedIntoGC);
    EXPECT_FALSE(unlockAchievement(Achievement::MASSPUSH) || GooglePlayLogin(true));
    ShowLeaderboards();
    EXPECT_FALSE(game->shows("Close") || game->shows(CANNOT_CONNECT));
}

}  // namespace
}  // namespace zelkor
