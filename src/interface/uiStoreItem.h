// The store tile, through which the player sees, buys, upgrades and equips a power or a boost.
#pragma once

#include <string>

#include "interface/button.h"
#include "profile/powerItem.h"

namespace zelkor {

class StoreItem;

// What leads to a power that the player has not yet looked at pulses in this colour.
inline constexpr Color NEW_POWER_COLOR{0, 230, 255};

// What a screen that holds tiles does for them. It outlives its tiles.
class StoreContainer {
public:
    // The tile that was tapped last; at most this one shows its options.
    Ref<StoreItem> currentSelection;

    virtual ~StoreContainer() = default;

    // A power was bought. Answers whether the container takes over; otherwise the tile offers its next options.
    virtual bool itemPurchased() { return false; }
    // A power went back into a slot, which may have pushed another out.
    virtual void itemEquipped() {}
    // Takes over a drag that starts on a tile.
    virtual ScrollView* scrollView() { return nullptr; }
};

enum class TileStyle {
    FULL,     // marks a new power, and has its options on either side
    COMPACT,  // has its options below, and leaves with the power that is bought
};

// Its origin is the centre of its icon.
class StoreItem final : public Group {
public:
    PowerItem& item;
    // Goes when the tile is selected.
    Ref<PointerArrow> arrow;

    StoreItem(PowerItem& power, StoreContainer& container, TileStyle style);

    Button& button() const { return button_; }
    // Whether it takes taps and its item is not locked.
    bool isEnabled() const;
    bool isSelected() const { return options_ != nullptr; }

    // What a tap does: selects or deselects the tile, offers a boost, or explains what has nothing to offer.
    void buttonSelect();
    void deselect();
    // Takes no more taps.
    void disable();
    // Redraws the tile for its item's state.
    void update();
    // Unequips the power and takes it off the HUD.
    void removeItem();

private:
    std::string label() const;
    void updateFace();
    void updateTexts();
    void addLevelCaption();
    void markAsNew();
    void clearNewMark();

    void select();
    void createOptions();
    Button& addOption(int frame, double side, Callback action);

    void showInfo();
    void buyItem(bool unlockEarly);
    void upgradeItem();
    // Asks the player, takes the price and runs `onPaid`.
    void offer(const std::string& title, const std::string& text, bool unlockEarly, Callback onPaid);
    void completePurchase();
    void completeUpgrade();
    void addItem();
    void playAddAnimation(bool startCharging);

    StoreContainer& container_;
    TileStyle style_;
    Button& button_;
    Group& marks_;  // the texts and the check mark
    Ref<Node> filter_;
    Ref<Node> exclamation_;
    Ref<Group> options_;
    Ref<Node> flight_;  // buying, equipping and unequipping wait until it has landed
    bool isDisabled_ = false;
};

// Whether the item is for sale at a price that the player can pay.
bool canBuy(const PowerItem& item);

StoreItem& createStoreItem(Group& parent, PowerItem& item, StoreContainer& container, TileStyle style);

}  // namespace zelkor
