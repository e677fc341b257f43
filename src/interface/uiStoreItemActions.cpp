// What a tile's options do: explain, buy, upgrade, equip and unequip.
#include <fmt/core.h>

#include "frame/flashText.h"
#include "frame/sounds.h"
#include "interface/dialog.h"
#include "interface/menuSounds.h"
#include "interface/powerColumns.h"
#include "interface/ui.h"
#include "interface/uiStoreIcon.h"
#include "interface/uiStoreItem.h"
#include "profile/player.h"

namespace zelkor {
namespace {

// The picture becomes a child of the parent, so the address that showInfo() passes on in the
// options belongs to a node the dialog already holds.
Image& addAbilityPicture(Group& parent, int frame) {
    Image& picture = parent.add<Image>(Sheet("UI/abilityPics.png", {32, 32}, 6, {96, 64}), frame);
    picture.setScale(2.2);
    return picture;
}

// Answers whether the price was paid. A refusal leaves the profile's notice in the dialog.
bool pay(PowerItem& item, bool unlockEarly) {
    // The price is taken before the dialog is touched, so the title read further down tells
    // whether hide() has cleared it.
    const bool isPaid = g_player->buyItem(item, unlockEarly);
    g_dialog->hide();
    if (!isPaid) {
        g_ui->setXP();
        playMenuSound(REFUSED_SOUND);
    } else if (!g_dialog->title().empty()) {
        g_dialog->close();  // it was still popping in
    }
    return isPaid;
}

}  // namespace

// A boost gets neither the big layout nor the unlock buttons, even when it is locked, and only an
// ability has its stats added to the description.
void StoreItem::showInfo() {
    std::string text(item.description);
    if (item.type == PowerType::ABILITY) text += g_player->getItemStatTxt(item.name);

    DialogOptions options{.big = item.type != PowerType::BOOST};
    if (item.pic > 0) options.additionalImage = &addAbilityPicture(*g_dialog, item.pic);
    if (item.state == PowerState::LOCKED && item.type != PowerType::BOOST) {
        // The dialog can outlast the tile, hence the Ref that is tested at the press.
        const auto unlockNow = [tile = Ref(this)] {
            if (tile) tile->buyItem(true);
        };
        // Nothing is paid at this button: buyItem(true) opens a second dialog that names the price
        // and asks again.
        options.buttons = {{.imageIndex = ButtonFrame::UNLOCK, .onComplete = unlockNow},
                           {.imageIndex = ButtonFrame::CROSS}};
    }
    g_dialog->show(std::string(nameOf(item.name)), text, options);
}

void StoreItem::buyItem(bool unlockEarly) {
    if (flight_) return;
    const int cost = g_player->getItemCost(item.name, unlockEarly);
    // The bare `this` relies on offer(), which runs it only after finding its own Ref to the tile
    // still set.
    const auto onPaid = [this] { completePurchase(); };
    if (unlockEarly) {
        offer(fmt::format("Unlock {} Now?", label()),
              fmt::format("{}\nUnlocks Level {}\nUnlock COST: {} @", item.description, item.level, cost), true, onPaid);
    } else {
        offer("Buy " + label(), fmt::format("{}\nCOST: {} @", item.description, cost), false, onPaid);
    }
}

void StoreItem::upgradeItem() {
    // An item at upgrade 1 with a maximum of 3 reads "LVL: 1/3".
    const std::string text = fmt::format("{}\nLVL: {}/{}\nCOST: {} @", item.upgradeDescription, item.upgrade,
                                         item.maxUpgrade, g_player->getItemCost(item.name));
    offer("Upgrade " + label(), text, false, [this] { completeUpgrade(); });
}

void StoreItem::offer(const std::string& title, const std::string& text, bool unlockEarly, Callback onPaid) {
    // The title is copied because the caller's string is a temporary, gone by the time of the
    // press. The order of the tests matters: pay() reads the tile's item and takes the price, so
    // it comes last.
    const auto confirm = [tile = Ref(this), title, unlockEarly, onPaid = std::move(onPaid)] {
        // A dialog that is closing has lost its title, so a second press pays nothing.
        if (tile && g_dialog->title() == title && pay(tile->item, unlockEarly)) onPaid();
    };
    g_dialog->show(title, text, {.big = item.type != PowerType::BOOST, .buttons = checkOrCross(confirm)});
}

void StoreItem::completePurchase() {
    deselect();
    if (item.type == PowerType::BOOST) {
        playMenuSound(PAID_SOUND);
    } else {
        playMenuSound("Sound/upgrade.mp3");
        playAddAnimation(false);
        // Set before itemPurchased(), so that a container that takes over finds this tile as its
        // selection. The tile makes new options only if the container declines.
        container_.currentSelection = this;
        if (!container_.itemPurchased()) createOptions();
    }
    update();
}

void StoreItem::completeUpgrade() {
    playMenuSound(PAID_SOUND);
    g_ui->powers().updatePowerLevels();
    createOptions();
    update();
}

// When the player has no slot for the power, only the notice appears: no flight starts and the
// container isn't told.
void StoreItem::addItem() {
    if (flight_) return;
    if (!g_player->addItem(item)) {
        g_flashText->show("Free up more slots");
        return;
    }
    // It arrives with its cooldown to run, or swapping would recharge it for free.
    playAddAnimation(item.type == PowerType::ABILITY);
    container_.itemEquipped();
    createOptions();
    update();
}

void StoreItem::removeItem() {
    if (flight_) return;
    const std::optional<int> slot = g_player->removeItem(item);
    if (!slot) return;
    playMenuSound(g_sounds->pop);
    g_ui->powers().remove(item.type, *slot);
    // Options are what makes a tile count as selected, so one that isn't selected must not be
    // given any here.
    if (isSelected()) createOptions();
    update();
}

void StoreItem::playAddAnimation(bool startCharging) {
    // While this is set, buyItem(), addItem() and removeItem() return at once, which keeps a
    // second change from starting in mid-flight.
    flight_ = &flyToHud(item, localToContent({}), startCharging);
    if (style_ == TileStyle::COMPACT) isVisible = false;
}

}  // namespace zelkor
