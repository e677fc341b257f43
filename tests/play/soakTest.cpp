// The monkey and the bot take turns at the game: on every device, for a new player, one halfway through and one who
// has bought everything. The monkey presses anything at all, so what fails a test is a crash, a player who can't get
// back into a run from wherever the monkey left the game, or a run that leaves something behind.
//
// `--gtest_shuffle --gtest_repeat=N` plays N different soaks, each with the seed of its repetition.

#include <fmt/core.h>
#include <malloc.h>

#include <random>

#include "frame/bmFont.h"
#include "interface/button.h"
#include "interface/buttonSheet.h"
#include "interface/dialog.h"
#include "interface/uiGameOverMenu.h"
#include "platform/display/stage.h"
#include "platform/physics/physics.h"
#include "platform/time/scheduler.h"
#include "platform/time/tween.h"
#include "playtest/balance/builds.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/popups.h"
#include "playtest/monkey.h"
#include "playtest/state.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

constexpr int NEW_PLAYER = 0;
constexpr int HALFWAY = 5;
const std::string BACK_BUTTON = fmt::format("UI/buttonSheet.png#{}", ButtonFrame::BACK);

std::uint64_t soakSeed() {
    return 1 + static_cast<std::uint64_t>(testing::UnitTest::GetInstance()->random_seed());
}

class LongSoak : public GameTest {
protected:
    // `block` is that of the build bought; 0 buys nothing and starts from the sword.
    void launchAs(int block, const std::string& device) {
        launch({}, {.seed = soakSeed(), .device = device});
        if (block == NEW_PLAYER) return;
        buyBuildFor(block);
        g_player->maxLevel = block == FULL_BUILD ? Player::maxLevels() : firstLevelOf(block + 1) - 1;
        g_player->xp = 5000;
        ASSERT_TRUE(g_player->save());
        game->relaunch();
        game->waitForScene();
    }

    // What a player does to play again, from wherever the game is: answers what waits for an answer, and takes
    // the menu's first choice.
    bool getBackIntoRun() {
        const double end = game->now() + MINUTE_MS;
        int answers = 0;
        while (game->now() < end && !game->hasQuit()) {
            if (isInRun()) return true;
            if (bot::isPopupShowing()) {
                game->key("back");
            } else if (g_dialog->isShowing()) {
                // Declines what it can't afford.
                const Button* no = g_dialog->button(1);
                ++answers % 3 != 0 || !no ? bot::answerInterruption(*game) : game->tap(no->localToContent({}));
            } else if (game->shows("Close")) {
                game->press("Close");
            } else if (game->shows(BACK_BUTTON)) {
                game->press(BACK_BUTTON);
            } else if (bot::isInterrupted()) {
                bot::answerInterruption(*game);
            } else if (g_ui->gameOverMenu && g_ui->gameOverMenu->isReady()) {
                game->key("buttonStart");
            }
            wait(500);
        }
        return false;
    }

    static bool isInRun() { return g_game->state == GameState::PLAY && g_hero && !g_hero->isDead && !g_ui->busy; }

    // The monkey for up to half a minute, then the bot for up to three, and back into a run. Answers whether it ended
    // the run.
    bool takeTurn() {
        const bool wasOver = g_game->isGameOver();
        playMonkey(*game, std::uniform_real_distribution(0.0, 30 * SECOND_MS)(dice));
        bool isOver = wasOver || g_game->isGameOver();
        if (!isOver && isInRun()) {
            playBot(*game, 3 * MINUTE_MS);
            isOver = g_game->isGameOver();
        }
        EXPECT_TRUE(getBackIntoRun()) << describeState(*game);
        return isOver;
    }

    std::mt19937_64 dice{soakSeed()};
};

using Profile = std::tuple<std::string, int>;

class LongSoakOnDevice : public LongSoak, public testing::WithParamInterface<Profile> {};

TEST_P(LongSoakOnDevice, EveryTurnEndsWhereAPlayerCanGetBackIntoARun) {
    const auto& [device, block] = GetParam();
    launchAs(block, device);
    const double end = game->now() + 20 * MINUTE_MS;
    while (game->now() < end && !HasFailure()) takeTurn();
    EXPECT_FALSE(game->hasQuit());
}

INSTANTIATE_TEST_SUITE_P(Profiles, LongSoakOnDevice,
                         testing::Combine(testing::Values("android", "android-low", "amazon", "iphone", "iphone-notch",
                                                          "ipad", "simulator"),
                                          testing::Values(NEW_PLAYER, HALFWAY, FULL_BUILD)));

struct Leftovers {
    int nodes;
    int timers;
    int tweens;
    int bodies;
    double mebibytes;
};

// Hidden panels keep what the last run wrote on them, and the letters of a text are as many as it has, so neither is
// counted.
int countNodes(const Group& group) {
    int count = 0;
    for (int index = 0; index < group.numChildren(); ++index) {
        const Node& node = group.child(index);
        if (!node.isVisible || dynamic_cast<const BMText::Glyph*>(&node)) continue;
        ++count;
        if (const Group* inner = node.asGroup()) count += countNodes(*inner);
    }
    return count;
}

// What the program has taken from the heap and not given back, large blocks included, but for the pixels of pictures.
// A picture is decoded when it is first drawn, as the share button does, and is then kept.
double memoryInMiB() {
    const struct mallinfo2 heap = mallinfo2();
    std::size_t pixels = 0;
    for (const auto& [path, picture] : g_stage->pictures().all()) pixels += picture.decodedBytes();
    return static_cast<double>(heap.uordblks + heap.hblkhd - pixels) / (1 << 20);
}

TEST_F(LongSoak, TwoHundredRunsLeaveNoMoreBehindThanTheFirstFew) {
    constexpr int FIRST_FEW = 5;
    constexpr int RUNS = 200;
    // The HUD has a button of five nodes for each of the three abilities that may have been bought meanwhile.
    constexpr int NEW_BUTTONS = 3 * 5;
    launchAs(HALFWAY, "android");

    // Taken at the same moment of every run: a minute after the hero took his place at level 1, with no wave.
    const auto takeStock = [this] {
        startRun(1);
        wait(MINUTE_MS);
        const Leftovers stock{countNodes(*g_stage) + countNodes(g_stage->overlay()), g_scheduler->timerCount(),
                              g_tweens->count(), g_physics->bodyCount(), memoryInMiB()};
        holdWaves(false);
        return stock;
    };

    std::optional<Leftovers> early;
    for (int runs = 0; runs < RUNS && !HasFailure();) {
        if (takeTurn()) ++runs;
        if (runs == FIRST_FEW && !early) early = takeStock();
    }
    const Leftovers late = takeStock();
    ASSERT_TRUE(early);
    EXPECT_LE(late.nodes, early->nodes + NEW_BUTTONS);
    EXPECT_LE(late.timers, early->timers);
    EXPECT_LE(late.tweens, early->tweens);
    EXPECT_LE(late.bodies, early->bodies);
    EXPECT_LE(late.mebibytes, early->mebibytes + 0.5);
}

}  // namespace
}  // namespace zelkor
