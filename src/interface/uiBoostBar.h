// The strip along the foot of the game-over menu: the player's power, and what it buys for the next run.
#pragma once

#include <string_view>
#include <vector>

#include "interface/uiStoreItem.h"

namespace zelkor {

// Building it unlocks the boosts that the player has reached, and pays for the first try of each.
class BoostBar final : public Group, private StoreContainer {
public:
    BoostBar();

    // From 0: the shield, the energy, the eagle.
    StoreItem& boost(int index) const { return *boosts_.at(index); }
    Button& abilitiesLoadOutButton() const { return *loadOutButton_; }

    // Takes the interface's power label into the bar.
    void resetPowerLabel();
    // Explains the last boost that was paid for as a gift, if any was.
    void showBoostDialog() const;

private:
    struct Boost;

    void addBackground();
    void addLoadOutButton();
    void addBoost(const Boost& boost);

    Button* loadOutButton_ = nullptr;
    std::vector<StoreItem*> boosts_;
    std::string_view giftMessage_;
};

// It stands at the bottom of the screen.
BoostBar& createBoostMenu(Group& parent);

}  // namespace zelkor
