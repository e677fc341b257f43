/*
 * Gets play going again one key press or tap at a time. A caller asks isInterrupted and calls
 * answerInterruption, which looks at the screen afresh on each call and keeps no memory of its
 * own, so that a purchase may take several calls.
 */
#include "playtest/bot/popups.h"

#include <fmt/core.h>

#include "interface/dialog.h"
#include "interface/ui.h"
#include "interface/uiStoreItem.h"
#include "platform/display/stage.h"
#include "platform/native/popup.h"
#include "playtest/playtest.h"
#include "profile/player.h"

namespace zelkor::bot {
namespace {

// Answers whether there was such a button.
bool pressIfShown(Playtest& game, int frame) {
    // The button is known by its frame in the sheet, and that same name serves both to look for it
    // and to press it.
    const std::string button = fmt::format("UI/buttonSheet.png#{}", frame);
    if (!game.shows(button)) return false;
    game.press(button);
    return true;
}

// Of two buttons the first agrees and the second declines.
void answerDialog(Playtest& game) {
    // Both conditions must hold for a yes. A dialog with a single button gets that one pressed
    // either way, as there is nothing to decline with.
    const bool agrees = g_dialog->title().starts_with("Buy") && g_ui->isGrowingInPower();
    const Button* button = agrees || !g_dialog->button(1) ? g_dialog->button(0) : g_dialog->button(1);
    if (button) game.tap(button->localToContent({}));
}

// Takes the first tile in child order that is enabled and within the player's xp, not the
// cheapest. If there is none, it taps nothing.
void selectAffordableTile(Playtest& game, const Group& popup) {
    for (int index = 0; index < popup.numChildren(); ++index) {
        const auto* tile = dynamic_cast<const StoreItem*>(&popup.child(index));
        if (tile && tile->isEnabled() && g_player->getItemCost(tile->item.name) <= g_player->xp) {
            return game.tap(tile->localToContent({}));
        }
    }
}

// A tile that someone else selected may show its buy option for a power that the player can't afford.
bool canAffordSelection(const Group& popup) {
    for (int index = 0; index < popup.numChildren(); ++index) {
        const auto* tile = dynamic_cast<const StoreItem*>(&popup.child(index));
        if (tile && tile->isSelected()) return g_player->getItemCost(tile->item.name) <= g_player->xp;
    }
    // With no tile selected there is no price to object to.
    return true;
}

void answerGrowInPower(Playtest& game) {
    const bool mayBuy = !g_ui->currentFocus || canAffordSelection(*g_ui->currentFocus);
    // At most one button is pressed in a call. BUY is passed over when the selection costs too
    // much, but CHECK is still tried; only when neither was pressed is a tile selected, for a
    // later call to buy.
    if ((mayBuy && pressIfShown(game, ButtonFrame::BUY)) || pressIfShown(game, ButtonFrame::CHECK)) return;
    if (g_ui->currentFocus) selectAffordableTile(game, *g_ui->currentFocus);
}

}  // namespace

bool isPopupShowing() {
    const Group& overlay = g_stage->overlay();
    for (int index = 0; index < overlay.numChildren(); ++index) {
        if (dynamic_cast<const Popup*>(&overlay.child(index))) return true;
    }
    return false;
}

bool isInterrupted() {
    return isPopupShowing() || g_dialog->isShowing() || g_game->isPaused();
}

// What lies on top is answered first: popup, dialog, then the pause. The last branch doesn't ask
// whether the game is paused, so call this only while isInterrupted() holds, or the key is pressed
// all the same.
void answerInterruption(Playtest& game) {
    if (isPopupShowing()) {
        game.key("back");
    } else if (g_dialog->isShowing()) {
        answerDialog(game);
    } else if (g_ui->isGrowingInPower()) {
        answerGrowInPower(game);
    } else {
        game.key("p");
    }
}

}  // namespace zelkor::bot
