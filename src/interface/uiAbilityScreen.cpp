/*
 * Builds a scrolling list with a tile for each item in the player's inventory and keeps those
 * tiles in step with what the player buys, equips and gives up. Tiles report back through the
 * StoreContainer callbacks, which update the whole list, because a change to one item can affect
 * another. A rebuild goes from the button through a refund check and a confirming dialog to the
 * player, and from there back to the tiles. The constructor switches on the removal of powers on
 * the HUD and close switches it off, so the two belong together.
 */
#include "interface/uiAbilityScreen.h"

#include <fmt/core.h>

#include <utility>

#include "frame/flashText.h"
#include "interface/dialog.h"
#include "interface/powerColumns.h"
#include "interface/ui.h"
#include "platform/display/scrollView.h"
#include "profile/player.h"

namespace zelkor {
namespace {

constexpr Vec2 WINDOW_SIZE{250, 240};
constexpr Vec2 WINDOW_CENTER{0, 13};
constexpr double BOTTOM_PADDING = 20;
constexpr Vec2 FIRST_TILE{-55, 85};
constexpr Vec2 TILE_SPACING{112, 94};
constexpr double STAT_DROP = 7;  // makes room for the line with its amount
// The list opens on its first row, with the rebuild button out of sight above it.
constexpr double OPENING_OFFSET = -160;

void explainScreen() {
    constexpr auto TITLE = "Abilities Screen";

    // The count goes up and is saved before any text appears. Count 0 gives the first text and 1
    // the second; from 2 on it still rises, but nothing is shown.
    const int stage = g_player->firstUserExplanation++;
    g_player->save();
    if (stage == 0) {
        g_dialog->show(TITLE, "Buy, upgrade and change your abilites here\nAbilities require Power @");
    } else if (stage == 1) {
        g_dialog->show(TITLE,
                       "Buy, Upgrade and change your abilites\n"
                       "You can un-equip abilities by hitting x and re-equip by selecting the abilitiy and hitting +",
                       {.big = true});
    }
}

}  // namespace

AbilityScreen::AbilityScreen() : list_(add<ScrollView>(WINDOW_SIZE, "UI/pauseMenuBGMask.png", BOTTOM_PADDING)) {
    list_.setPosition(WINDOW_CENTER);
    for (PowerItem& item : g_player->inventory) addTile(item);
    addRebuildButton();
    if (g_player->newPowersMask > 0) addNewPowersArrow();
    list_.jumpTo(OPENING_OFFSET);
    g_ui->powers().enablePowersRemoval(true);
}

void AbilityScreen::close() {
    // Out of sight at once, and gone once whatever its tiles set going has run its course.
    constexpr double DISPOSAL_DELAY = 2000;

    g_flashText->stop();
    // The selection is let go before its pointer is cleared. The list is locked as well, because
    // the hidden screen lives on until the delay has passed.
    if (currentSelection) currentSelection->deselect();
    currentSelection = nullptr;
    list_.isLocked = true;
    isVisible = false;
    g_ui->powers().enablePowersRemoval(false);
    after(DISPOSAL_DELAY, [this] { remove(); });
}

void AbilityScreen::unequip(Power power) {
    for (StoreItem* tile : tiles_) {
        if (tile->item.name == power) tile->removeItem();
    }
}

bool AbilityScreen::itemPurchased() {
    updateTiles();  // the new power may have pushed another out of its slot
    return false;
}

void AbilityScreen::addTile(PowerItem& item) {
    StoreItem& tile = createStoreItem(list_.content(), item, *this, TileStyle::FULL);
    // Item coordinates are grid cells: x 1, y 2 gives -55 + 112 = 57 and 85 + 2 * 94 = 273, and a
    // stat in that cell ends up at 280.
    tile.setPosition(FIRST_TILE + Vec2{item.x * TILE_SPACING.x, item.y * TILE_SPACING.y});
    if (item.type == PowerType::STAT) tile.y += STAT_DROP;
    tiles_.push_back(&tile);
}

void AbilityScreen::updateTiles() {
    for (StoreItem* tile : tiles_) tile->update();
}

void AbilityScreen::addRebuildButton() {
    list_.content().add<Button>("UI/buttonMid.png",
                                ButtonOptions{.position = {0, 20},
                                              .caption = {.text = fmt::format("Rebuild {} @", Player::REBUILD_FEE)},
                                              .scrollView = &list_,
                                              .onRelease = [this] { offerRebuild(); }});
}

void AbilityScreen::offerRebuild() {
    constexpr auto TITLE = "Rebuild";
    constexpr int REQUIRED_LEVEL = 11;

    const int refund = g_player->getRebuildRefund();
    // A negative refund means that no rebuild is possible, and the level then only picks the
    // wording: 10 gets the level hint, 11 the plain refusal. A refund of 0 still leads to the
    // question.
    if (refund < 0) {
        const bool isTooEarly = g_player->maxLevel < REQUIRED_LEVEL;
        g_dialog->show(TITLE, isTooEarly ? "Requires lvl 11 or higher" : "Cannot rebuild character");
        return;
    }
    // The dialog may outlast this screen, so the reference is tested before it is used.
    const auto confirm = [self = Ref(this)] {
        if (self) self->rebuild();
    };
    g_dialog->show(TITLE, fmt::format("Refund {} power to rebuild your character", refund),
                   {.buttons = checkOrCross(confirm)});
}

void AbilityScreen::rebuild() {
    g_dialog->close();
    // The player changes first, so that the tiles then update from the rebuilt state.
    g_player->rebuild();
    if (currentSelection) currentSelection->deselect();
    updateTiles();
}

void AbilityScreen::addNewPowersArrow() {
    PointerArrow& arrow = addYellowArrow(list_.content(), {.position = {0, 240}, .rotation = 180});
    list_.onScroll = [this, &arrow] {
        list_.onScroll = nullptr;
        arrow.after(300, [&arrow] { arrow.remove(); });
    };
}

AbilityScreen& createAbilityScreen(Group& panel) {
    AbilityScreen& abilities = panel.add<AbilityScreen>();
    // Reading the flag clears it, so one request brings one explanation, however often the screen
    // is made.
    if (std::exchange(g_ui->explainAbiltiesScreen, false)) explainScreen();
    return abilities;
}

}  // namespace zelkor
