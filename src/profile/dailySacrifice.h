// The daily challenge: which one is in force, what counts towards it, and its reward.
#pragma once

namespace zelkor {

class Creature;
class Item;

class DailySacrifices {
public:
    void init();
    void reset();
    void enterFrame();

    // What the fight reports. Each decides for itself whether it counts.
    void processSwing(bool dealtDamage);
    void processItemPickUp(const Item& item);
    void processKill(const Creature& creature);
    void processFrozenKill(const Creature& creature);
    void processSkeletonKill(const Creature& skeleton);
    void processLevelPass();
    void onPlayerDeath();
};

extern DailySacrifices* g_dailySacrifices;

}  // namespace zelkor
