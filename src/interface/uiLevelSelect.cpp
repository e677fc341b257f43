#include "interface/uiLevelSelect.h"

#include <fmt/format.h>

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
// The level buttons are as large as their number allows.
constexpr double ROW_WIDTH = 470;
constexpr double WIDEST_SPACING = 80;
constexpr double LEVEL_GAP = 4;
constexpr double FOOT_SPACING = 90;

int highestOpenLevel() {
    return g_trailer ? g_maxLevels : g_player->maxLevel;
}

bool isLocked(int level) {
    return level > highestOpenLevel();
}

}  // namespace

LevelSelect::LevelSelect(std::function<void(RunStart)> start, Callback onBack) : start_(std::move(start)) {
    const int count = (std::min(highestOpenLevel() + BLOCK, g_maxLevels) - 1) / BLOCK + 1;
    const double spacing = std::min(ROW_WIDTH / count, WIDEST_SPACING);
    for (int i = 0; i < count; ++i) {
        addLevel(i * BLOCK + 1, {CENTER_X + (i - (count - 1) / 2.0) * spacing, ROW_Y}, spacing - LEVEL_GAP);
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

void LevelSelect::addLevel(int level, Vec2 center, double width) {
    Button& button = addLevelButton(*this, level, [this, level] { choose(level); });
    button.setPosition(center);
    button.setScale(width / button.width());
    if (!isLocked(level)) return;
    button.alpha = 0.75;
    button.setColor(INACTIVECOLOR);
    // In the corner, where it leaves the number readable.
    button.setIcon("UI/lock.png", {36, 24});
}

void LevelSelect::choose(int level) const {
    if (!isLocked(level)) return start_({level});

    const auto buy = [start = start_, level] {
        g_dialog->close();
        if (g_player->buyLevel(level)) start({level});
    };
    g_dialog->show(fmt::format("LVL {}", level),
                   fmt::format("Unlock Level {} now\nCOST: {} @", level, Player::getUnlockLevelCost(level)),
                   {.buttons = {{.onComplete = buy}, {.imageIndex = ButtonFrame::CROSS}}});
}

Button& addLevelButton(Group& parent, int level, Callback onRelease) {
    const ButtonCaption number{.text = std::to_string(level), .font = g_headerFont, .offset = {0, -3}, .scale = 1.2};
    return parent.add<Button>("UI/buttonContinue.png",
                              ButtonOptions{.caption = number, .onRelease = std::move(onRelease)});
}

}  // namespace zelkor
