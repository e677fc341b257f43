// The pause panel's store: a scrolling grid with a tile for every power, under the button that rebuilds the character.
#pragma once

#include <vector>

#include "interface/uiStoreItem.h"

namespace zelkor {

// While it is open, the powers on the HUD can be tapped to unequip them.
class AbilityScreen final : public Group, private StoreContainer {
public:
    AbilityScreen();

    void unequip(Power power);
    // Hides the screen for good, after which the powers on the HUD can no longer be tapped to unequip them. It goes a
    // while later.
    void close();

private:
    bool itemPurchased() override;
    void itemEquipped() override { updateTiles(); }
    ScrollView* scrollView() override { return &list_; }

    void addTile(PowerItem& item);
    void updateTiles();
    void addRebuildButton();
    void offerRebuild();
    void rebuild();
    void addNewPowersArrow();

    ScrollView& list_;
    std::vector<StoreItem*> tiles_;
};

// Explains itself if the interface asks for that.
AbilityScreen& createAbilityScreen(Group& panel);

}  // namespace zelkor
