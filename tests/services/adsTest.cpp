/*
 * Checks that g_ads stays null after a relaunch until the scene has loaded, and that the service
 * then declines both kinds of ad without running their callbacks.
 */
#include "services/uiAds3.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

using AdsTest = GameTest;

TEST_F(AdsTest, TheServiceComesWithTheSceneAndNeverShowsAnything) {
    launch();
    game->relaunch();
    EXPECT_EQ(g_ads, nullptr);
    game->suspend();
    game->resume();
    game->waitForScene();
    ASSERT_NE(g_ads, nullptr);
    EXPECT_FALSE(g_ads->canShowIncentive() || g_ads->showIncentive([](bool) { ADD_FAILURE(); }));
    EXPECT_FALSE(g_ads->canShowInterstitial() || g_ads->showInterstitial([] { ADD_FAILURE(); }));
}

}  // namespace
}  // namespace zelkor
