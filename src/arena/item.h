// Pickups: things that lie on the pillar, bob, are drawn towards the hero and take effect when he collects them.
#pragma once

#include <vector>

#include "arena/spawnParams.h"
#include "frame/gameObject.h"

namespace zelkor {

class Creature;

enum class ItemName { XP, HEALTH, SHIELD, CAKE, TREASURE_CHEST, TREASURE_KEY };

class Item : public GameObject {
public:
    ItemName name = ItemName::XP;
    int xp = 0;
    bool canPickUp = false;
    bool isFalling = false;

    // Stepped through the scene's `itemsGroup`, whatever layer it is in.
    virtual void itemEnterFrame();
    void takeDamage(Creature& attacker);
    // Takes it off the pillar at once, with no effect.
    void removeItem();
    // Throws it in a random direction with an impulse of this strength.
    void scatter(double strength);
};

// A reward orb lives longer, and the power multiplier does not apply to it.
Item& createXP(Vec2 position, int xp, bool reward = false);
Item& createHealth(Vec2 position);
Item& createShield(Vec2 position);
Item& createCake(const SpawnParams& params);

// Cuts an amount of power into the values of orbs, each a multiple of 5. A chunk is 5 power.
std::vector<int> splitPowerIntoOrbs(int amount, int minimumChunk = 1, int chunkLimitFactor = 1);

}  // namespace zelkor
