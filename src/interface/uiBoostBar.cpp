/*
 * Lays out the power label, the load-out button, a compact tile for each boost and a pro-tip
 * button in one row, and hands out the gifts for first tries on the way. All of this happens in
 * the constructor, which therefore changes the player too: items are unlocked and XP is added
 * while the tiles are made. The text about a gift is only remembered at that point, for a later
 * call of showBoostDialog.
 */
#include "interface/uiBoostBar.h"

#include <utility>

#include "interface/dialog.h"
#include "interface/powerLabel.h"
#include "interface/ui.h"
#include "interface/uiGameOverMenu.h"
#include "interface/uiProTip.h"
#include "platform/display/stage.h"
#include "profile/player.h"

namespace zelkor {

struct BoostBar::Boost {
    Power power;
    // Points to the flag in the player's nags that says whether this boost's gift is still to be
    // given.
    bool Player::Nags::*nag;
    int gift;
    std::string_view explanation;
};

namespace {

// The bar's origin lies on the content's left edge, level with the middles of its buttons.
constexpr double HALF_HEIGHT = 40;
constexpr double POWER_LABEL_X = 54;
constexpr double LOADOUT_X = 138;
constexpr double FIRST_TILE_X = 216;
constexpr double TILE_SPACING = 70;
constexpr double PRO_TIP_X = 436;
constexpr double ITEM_SCALE = 0.9;

void openAbilitiesScreen() {
    if (!g_ui->gameOverMenu) return;
    g_ui->gameOverMenu->isVisible = false;
    g_ui->showAbilitiesScreen(true);
}

}  // namespace

BoostBar::BoostBar() {
    // The order of the rows sets both the places of the tiles and the index that boost() takes.
    static constexpr Boost BOOSTS[] = {
        {Power::SHIELD, &Player::Nags::boost1, 200, "Start with a shield when you get the shield boost"},
        {Power::ENERGY, &Player::Nags::boost2, 400, "Abilities recharge faster when you get the energy boost"},
        {Power::EAGLE, &Player::Nags::boost3, 400,
         "Return to the platform after falling off when you get the eagle boost"},
    };

    addBackground();
    resetPowerLabel();
    addLoadOutButton();
    for (const Boost& boost : BOOSTS) addBoost(boost);

    Button& proTip = createProTipButton(*this);
    proTip.setPosition({PRO_TIP_X, -7});
    proTip.setScale(ITEM_SCALE);
}

void BoostBar::addBackground() {
    for (int i = 0; i < 3; ++i) {
        Image& strip = addPanelBackground(*this, "UI/boostsBG.png");
        strip.place(Anchor::CENTER_LEFT, {screen().bounds.left + i * strip.width(), 0});
        strip.alpha = 0.7;
    }
}

void BoostBar::addLoadOutButton() {
    loadOutButton_ =
        &add<Button>(ButtonFrame::LOADOUT, ButtonOptions{.position = {LOADOUT_X, 0}, .onRelease = openAbilitiesScreen});
    if (g_player->newPowersMask > 0) loadOutButton_->startPulse({.color = NEW_POWER_COLOR, .amplitude = 0.06});
}

void BoostBar::addBoost(const Boost& boost) {
    PowerItem& item = g_player->getItem(boost.power);
    // Only a locked item is touched, so one in a later state is not set back. This comes before
    // the tile is made, so that the tile starts from the new state.
    if (item.state == PowerState::LOCKED && g_player->maxLevel >= item.level) item.state = PowerState::UNLOCKED;

    StoreItem& tile = createStoreItem(*this, item, *this, TileStyle::COMPACT);
    // The count is read before this tile is stored, so the tiles stand at 216, 286 and 356.
    tile.x = FIRST_TILE_X + static_cast<double>(boosts_.size()) * TILE_SPACING;
    tile.setScale(ITEM_SCALE);
    boosts_.push_back(&tile);

    // Clearing the flag as it is read keeps the gift from being paid again when the next bar is
    // built.
    if (!std::exchange(g_player->nags.*boost.nag, false)) return;
    // Small, calm and midway, so that it fits the gap between two tiles: any larger or further out, it would cover
    // the tile before.
    const Vec2 gap{-TILE_SPACING / 2 / ITEM_SCALE, 0};
    // The gap is in the tile's own units, which ITEM_SCALE shrinks: -35 / 0.9 = -38.9 here is 35
    // in the bar, half the tile spacing.
    tile.arrow = &addYellowArrow(tile, {.position = gap, .rotation = 90, .amplitude = 0.15, .scale = 0.55});
    g_player->addXP(boost.gift);
    // A later gift overwrites this: if the first and third are both due, the player gets 200 + 400
    // = 600 but reads about the eagle only. A view is enough, as the texts are literals.
    giftMessage_ = boost.explanation;
}

void BoostBar::resetPowerLabel() {
    insert(*g_ui->powerLabel);
    g_ui->powerLabel->place(Anchor::CENTER, {POWER_LABEL_X, 0});
}

void BoostBar::showBoostDialog() const {
    if (giftMessage_.empty()) return;
    g_dialog->show("Boosts!", std::string(giftMessage_), {.buttons = {{.image = "UI/buttonCheckmark.png"}}});
}

BoostBar& createBoostMenu(Group& parent) {
    BoostBar& bar = parent.add<BoostBar>();
    bar.y = screen().bounds.bottom - HALF_HEIGHT;
    return bar;
}

}  // namespace zelkor
