// The creature that the player steers: its sword, abilities, traits and boosts.
#pragma once

#include <set>

#include "combat/characters.h"
#include "combat/creature.h"
#include "profile/powerItem.h"

namespace zelkor {

class Item;

// What the profile says about the hero of the coming run.
struct HeroLoadout {
    int health = 8;
    int shieldHealth = 8;
    double spawnDelay = 0;
    bool hasShield = false;
    bool hasEagle = false;
    double energyBoost = 0;  // the share taken off cooldowns
    bool hasSword = false;
};

class Hero final : public Creature {
public:
    int maxShields = 0;
    bool hasSword = false;
    int timesHit = 0;
    // From 0 to 1: the pulse of the halo, with which the pillar's face keeps time.
    double herosPulse = 0;
    // The equipped traits, kept by the HUD as it shows and removes their icons.
    std::set<Power> traits;

    explicit Hero(const HeroLoadout& loadout);

    const CharacterClass& characterClass() const;
    double energyBoost() const;
    // Recomputes what depends on the profile's upgrades and stats.
    void resetStats();
    void increaseHealth();
    void increaseShields();
    void unspawn();

    void pickUpSword();
    void startWithSword();
    void raiseSword();
    void growInPower();
    void becomeTheZelkor();

    // Answers whether the item should take its effect.
    bool pickUpItem(Item& item);
    void loadShield(bool showOnHud);
    // Answers whether the ability ran.
    bool useAbility(Power ability);
    bool isAiming() const;
    // Answers whether the trait is equipped, and flashes its icon if so.
    bool invokeTrait(Power trait);
    // Counts towards the achievement for pushing three enemies off with one wave.
    void countPushedOff();
};

// Empty when there is none. A dead hero is still there for a while.
extern Ref<Hero> g_hero;
// The least game time, in ms, between two attack presses that count.
extern double g_attackCoolDown;

Hero& createHero(const HeroLoadout& loadout);

// The hero, if there is one and he is alive.
Hero* liveHero();

}  // namespace zelkor
