// The locked chest that a wave can place, and the key that one of its enemies carries.
#pragma once

#include <string_view>

#include "arena/item.h"

namespace zelkor {

class TreasureChest final : public Item {
public:
    // Its key is lost: it vanishes early.
    bool killMe = false;

    explicit TreasureChest(Vec2 position);

    void itemEnterFrame() override;

private:
    void handlePickUp(Hero& hero) override;
    void expire(bool byHero) override;
    void reveal();
    void dropLoot();
    void dropSkeletons();
    void fadeAway();

    bool locked_ = true;
};

// How a key is drawn over the head of whoever carries it.
struct TreasureKeyData {
    std::string_view imageName;
    double scale;
    Vec2 offset;
};

inline constexpr TreasureKeyData g_treasureKeyData{"Art/key.png", 1.5, {0.5, -25}};

extern Ref<TreasureChest> g_treasureChestInstance;
// The key while it lies on the pillar, or the image of it that a creature carries.
extern Ref<Node> g_treasureKeyInstance;

void createTreasureChest(const SpawnParams& params);
Item& createTreasureKey(Vec2 position);

}  // namespace zelkor
