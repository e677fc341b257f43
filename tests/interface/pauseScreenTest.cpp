/*
 * Walks through the pause panel: its abilities and settings pages, the ways out of it, the choices
 * that need confirming, and its layout on several devices. The tests open it with pauseRun(), act
 * through presses and taps, and then read the panel's state together with the game's, since the
 * two have to change together. Settings and resets are read again after a relaunch, which shows
 * that they reached the saved record. The layout tests measure the bounds of the pictures on the
 * stage, so they depend on the image paths.
 */
#include <algorithm>
#include <optional>

#include "frame/audioManager.h"
#include "interface/uiDailySacrifice.h"
#include "interface/uiGameOverMenu.h"
#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "support/storeTest.h"

namespace zelkor {
namespace {

using PauseScreenTest = StoreTest;
using Shown = PauseScreen::State;

TEST_F(PauseScreenTest, OpensOnTheAbilitiesAndResumesAtATapOutside) {
    pauseRun({});
    const PauseScreen& panel = *g_ui->pauseMenu;
    EXPECT_EQ(panel.getState(), Shown::ABILITIES);
    // This button belongs to the tablet and must stay away on the default device.
    EXPECT_FALSE(game->shows(buttonImage(ButtonFrame::HUD_POSITION)));
    press(ButtonFrame::TO_SETTINGS);
    EXPECT_EQ(panel.getState(), Shown::SETTINGS);

    // The version line is only text, so pressing it must neither resume nor change the page.
    press("Version 1.292");
    EXPECT_TRUE(g_game->isPaused());
    game->tap({440, 120});
    wait(200);
    EXPECT_EQ(g_game->state, GameState::PLAY);
    EXPECT_EQ(panel.getState(), Shown::HIDDEN);

    // The panel was left on its settings, yet it opens on the abilities again.
    togglePause();
    EXPECT_EQ(panel.getState(), Shown::ABILITIES);
}

// The side strip is no part of it: a tap there, clear of its buttons, resumes.
TEST_F(PauseScreenTest, OnlyATapWithinTheBackgroundKeepsThePause) {
    // Finds the first image with this path and frame. The lambda returns a value, so it cannot use
    // a fatal assertion; it records the failure and hands back an empty box.
    const auto boundsOf = [](std::string_view path, int frame = 1) {
        for (const Image* image : allWithin<Image>(*g_ui->pauseMenu)) {
            if (image->path() == path && image->frame() == frame) return image->contentBounds();
        }
        ADD_FAILURE() << path;
        return Box{};
    };
    for (const bool onStrip : {false, true}) {
        pauseRun({});
        wait(300);  // the panel grows to its size
        const Box frame = boundsOf("UI/pauseMenuBG.png");
        const Box strip = boundsOf("UI/pauseMenuBGSide.png");
        const Box restart = boundsOf("UI/buttonSheet.png", ButtonFrame::RESTART);
        // The point on the strip lies halfway between the restart button and the strip's lower
        // end: with bottoms at 200 and 240 it is at 220, clear of the button. The other point lies
        // one unit inside the lower left corner of the background, where a panel measured too
        // small would miss it.
        game->tap(onStrip ? Vec2{strip.center().x, (restart.bottom + strip.bottom) / 2}
                          : Vec2{frame.left + 1, frame.bottom - 1});
        wait(200);
        EXPECT_EQ(g_game->isPaused(), !onStrip);
        EXPECT_EQ(g_ui->pauseMenu->getState(), onStrip ? Shown::HIDDEN : Shown::ABILITIES);
    }
}

TEST_F(PauseScreenTest, RestartEndsTheRunOnlyWhenConfirmed) {
    pauseRun({});
    press(ButtonFrame::RESTART);
    EXPECT_EQ(g_ui->pauseMenu->getState(), Shown::BUSY);
    press(ButtonFrame::CROSS);
    EXPECT_TRUE(g_game->isPaused());
    // Focus has to return to the panel after the refusal, or keys would still go to the closed
    // question.
    EXPECT_EQ(g_ui->currentFocus, g_ui->pauseMenu.get());

    press(ButtonFrame::RESTART);
    press(ButtonFrame::CHECK);
    EXPECT_TRUE(g_game->isGameOver());
    EXPECT_EQ(g_ui->pauseMenu->getState(), Shown::HIDDEN);
    // Asserted, because the next line reads the menu through this pointer.
    ASSERT_TRUE(g_ui->gameOverMenu);
    EXPECT_EQ(g_ui->currentFocus, g_ui->gameOverMenu.get());
}

TEST_F(PauseScreenTest, SettingsLastThroughARelaunch) {
    pauseRun({}, "iphone-notch");
    press(ButtonFrame::TO_SETTINGS);
    // Each caption is the one shown before its press. The notch hider goes from OFF to ON to TWO,
    // so it is pressed twice, the second time under its new caption.
    for (const char* caption : {"Fixed Joystick: ON", "Sound-ON", "Music-ON", "Notch Hider: OFF", "Notch Hider: ON"}) {
        press(caption);
    }
    EXPECT_THAT(game->texts(), testing::IsSupersetOf({"Fixed Joystick: OFF", "Sound-OFF", "Notch Hider: TWO"}));
    EXPECT_FALSE(AM->isPlayingStream());
    // Music is switched back on before the relaunch, so the saved record must hold one setting of
    // each kind: sound off, music on.
    press("Music-OFF");
    EXPECT_TRUE(AM->isPlayingStream());

    game->relaunch();
    game->waitForScene();
    EXPECT_FALSE(g_sound);
    EXPECT_TRUE(g_music);
    EXPECT_FALSE(g_player->fixedJoystick);
    // The caption TWO stands for BOTH in the record.
    EXPECT_EQ(g_player->notchHider, NotchHider::BOTH);
}

TEST_F(PauseScreenTest, TheSettingsRowsShareTheirOuterEdges) {
    pauseRun({});
    press(ButtonFrame::TO_SETTINGS);
    std::vector<Box> pairs, wide;
    for (const Button* button : allWithin<Button>(*g_ui->pauseMenu)) {
        const std::string_view picture = button->face().path();
        // The two small buttons share a row, while a mid-sized one fills a row by itself. The
        // picture tells them apart.
        if (picture == "UI/buttonSmall.png") pairs.push_back(button->contentBounds());
        if (picture == "UI/buttonMid.png") wide.push_back(button->contentBounds());
    }
    ASSERT_EQ(pairs.size(), 2);
    ASSERT_FALSE(wide.empty());
    for (const Box& row : wide) {
        // The pair counts as one row, from its leftmost to its rightmost edge: buttons at 100 to
        // 160 and 170 to 230 ask for a wide one at 100 to 230. Taking the minimum and maximum
        // makes the order of the two irrelevant.
        EXPECT_NEAR(row.left, std::min(pairs[0].left, pairs[1].left), 1);
        EXPECT_NEAR(row.right, std::max(pairs[0].right, pairs[1].right), 1);
    }
}

TEST_F(PauseScreenTest, TheHighScoreIsWrittenOverAPlainBand) {
    pauseRun({});
    press(ButtonFrame::TO_SETTINGS);
    std::optional<Box> title, panel;
    for (const Node* node : allWithin<Node>(*g_ui->pauseMenu)) {
        if (node->shownText() == "HighScore: 0") title = node->contentBounds();
        const auto* image = dynamic_cast<const Image*>(node);
        if (image && image->path() == "UI/pauseMenuBG.png") panel = image->contentBounds();
    }
    ASSERT_TRUE(title && panel);
    // The band between the frame and the rule under it, as the picture draws it.
    constexpr double BAND_TOP = 8, BAND_BOTTOM = 32;
    const Bitmap& picture = g_stage->pictures().get("UI/pauseMenuBG.png").bitmap();
    // Bitmap pixels for one unit on the stage. A picture 600 wide shown at 300 gives 2, so the
    // loops below advance by half a unit and visit each pixel once.
    const double perUnit = picture.width / panel->width();
    // The plain colour is sampled in the middle column at the top of the band; whatever differs
    // from it counts as ornament.
    const Pixel cloth = picture.at(picture.width / 2, static_cast<int>(BAND_TOP * perUnit));
    int marked = 0;
    // Only the part of the title that lies within the band is compared, because the frame above
    // and the rule below differ from the cloth by design.
    for (double y = std::max(title->top, panel->top + BAND_TOP); y < std::min(title->bottom, panel->top + BAND_BOTTOM);
         y += 1 / perUnit) {
        for (double x = title->left; x < title->right; x += 1 / perUnit) {
            // From the stage to the bitmap: the distance from the panel's corner, scaled. At 2
            // pixels a unit, a point 10 to the right and 8 down is pixel 20, 16.
            const Vec2 pixel = (Vec2{x, y} - Vec2{panel->left, panel->top}) * perUnit;
            marked += picture.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) != cloth;
        }
    }
    EXPECT_EQ(marked, 0) << "pixels of an ornament would show between the letters";
}

TEST_F(PauseScreenTest, TheSideStripKeepsClearOfTheDailyBar) {
    for (const char* device : {"android", "iphone-notch", "ipad"}) {
        pauseRun({}, device);
        wait(300);  // the panel grows to its size
        const std::vector<SacrificeBar*> bars = allWithin<SacrificeBar>(*g_ui);
        ASSERT_EQ(bars.size(), 1) << device;
        std::optional<Box> strip;
        for (const Image* image : allWithin<Image>(*g_ui->pauseMenu)) {
            if (image->path() == "UI/pauseMenuBGSide.png") strip = image->contentBounds();
        }
        ASSERT_TRUE(strip) << device;
        const Box bar = bars[0]->contentBounds();
        // Y grows downwards, so the strip is clear when it begins below the bar or to the right of
        // it. Touching edges count as clear.
        const bool apart = strip->top >= bar.bottom || strip->left >= bar.right;
        EXPECT_TRUE(apart) << device << ": the strip's top " << strip->top << " and left " << strip->left
                           << ", the bar's bottom " << bar.bottom << " and right " << bar.right;
    }
}

TEST_F(PauseScreenTest, TheTabletSwitchMovesTheControlsForGood) {
    pauseRun({}, "ipad");
    const double before = g_ui->attackButton().y;
    press(ButtonFrame::HUD_POSITION);
    // A smaller y is higher up: the switch lifts the controls at once, under the open panel.
    EXPECT_LT(g_ui->attackButton().y, before);
    EXPECT_TRUE(g_game->isPaused());
    game->relaunch();
    game->waitForScene();
    EXPECT_FALSE(g_player->tabletUIBottom);
}

TEST_F(PauseScreenTest, ResettingThePlayerTakesTwoConfirmations) {
    pauseRun({{"maxLevel", 30.0}, {"xp", 900.0}, {"PUSH", "ACTIVE"}, {"abilitySlot1", "PUSH"}});
    press(ButtonFrame::TO_SETTINGS);
    // Goes through both questions: the check button answers the first, the given choice the
    // second.
    const auto answer = [this](std::string_view choice) {
        press("Reset Player");
        press(ButtonFrame::CHECK);
        press(choice);
    };
    answer("NO, leave it be");
    // Refusing the second question must leave the player as it was, although the first was
    // confirmed.
    EXPECT_EQ(g_ui->pauseMenu->getState(), Shown::SETTINGS);
    EXPECT_EQ(g_player->xp, 900);

    answer("YES, to hell with it!");
    EXPECT_EQ(g_ui->pauseMenu->getState(), Shown::HIDDEN);
    EXPECT_FALSE(isOnHud(Power::PUSH));
    EXPECT_TRUE(waitUntil([] { return g_ui->isVisible && g_ui->canPause(); }, 20'000));  // after the intro

    // The values are read from a fresh launch, so a reset that cleared only the running game would
    // fail here.
    game->relaunch();
    game->waitForScene();
    EXPECT_EQ(g_player->xp, 0);
    EXPECT_EQ(g_player->maxLevel, 0);
    EXPECT_EQ(item(Power::PUSH).state, PowerState::LOCKED);
}

}  // namespace
}  // namespace zelkor
