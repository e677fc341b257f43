/*
 * Shows a centred row of buttons, one for the first level of each block, over a foot with the way
 * back, the leaderboards and the achievements. An open level goes straight to start_; a locked one
 * opens a dialog, and the run starts only if buyLevel() succeeds.
 */
#include "interface/uiLevelSelect.h"

#include <fmt/core.h>

#include <algorithm>

#include "interface/dialog.h"
#include "interface/uiGameOverLayout.h"
#include "profile/player.h"
#include "services/gameNetworks.h"
#include "settings.h"

namespace zelkor {

using namespace gameOverLayout;

namespace {

constexpr int BLOCK = 10;
constexpr double LEVEL_SPACING = 46;
constexpr double FOOT_SPACING = 90;

// With g_trailer set, every level up to g_maxLevels counts as open, whatever the player has
// reached.
int highestOpenLevel() {
    return g_trailer ? g_maxLevels : g_player->maxLevel;
}

bool isLocked(int level) {
    return level > highestOpenLevel();
}

}  // namespace

LevelSelect::LevelSelect(std::function<void(RunStart)> start, Callback onBack) : start_(std::move(start)) {
    // One block past the highest open level is shown, as far as there are levels. At 20 of 100,
    // (30 - 1) / 10 + 1 = 3 buttons: 1, 11 and a locked 21.
    const int count = (std::min(highestOpenLevel() + BLOCK, g_maxLevels) - 1) / BLOCK + 1;
    for (int i = 0; i < count; ++i) {
        // Dividing by 2.0 keeps the half steps of an even count: four buttons stand at -69, -23,
        // 23 and 69 from the middle.
        addLevel(i * BLOCK + 1, {CENTER_X + (i - (count - 1) / 2.0) * LEVEL_SPACING, ROW_Y});
    }

    const auto addToFoot = [this](int frame, double across, Callback action) {
        add<Button>(frame, ButtonOptions{.position = {CENTER_X + across, footY()}, .onRelease = std::move(action)});
    };
    addToFoot(ButtonFrame::BACK, -FOOT_SPACING, [this, onBack = std::move(onBack)] {
        remove();
        onBack();
    });
    addToFoot(ButtonFrame::LEADERBOARDS, 0, ShowLeaderboards);
    addToFoot(ButtonFrame::ACHIEVEMENTS, FOOT_SPACING, ShowAchievements);
}

void LevelSelect::addLevel(int level, Vec2 center) {
    Button& button = addLevelButton(*this, level, [this, level] { choose(level); });
    button.setPosition(center);
    button.setScale(0.38);
    if (!isLocked(level)) return;
    // A locked button is dimmed but still takes presses, for choose() offers the level for sale.
    button.alpha = 0.75;
    button.setIcon("UI/lock.png", {}, 2).alpha = 0.4;
}

void LevelSelect::choose(int level) const {
    if (!isLocked(level)) return start_({level});

    // The dialog gets its own copy of start_, so its answer does not depend on this panel still
    // being there.
    const auto buy = [start = start_, level] {
        g_dialog->close();
        if (g_player->buyLevel(level)) start({level});
    };
    g_dialog->show(fmt::format("LVL {}", level),
                   fmt::format("Unlock Level {} now\nCOST: {} @", level, Player::getUnlockLevelCost(level)),
                   {.buttons = checkOrCross(buy)});
}

Button& addLevelButton(Group& parent, int level, Callback onRelease) {
    const ButtonCaption number{.text = std::to_string(level), .font = g_headerFont, .offset = {0, -3}, .scale = 1.2};
    return parent.add<Button>("UI/buttonContinue.png",
                              ButtonOptions{.caption = number, .onRelease = std::move(onRelease)});
}

}  // namespace zelkor
