// The creature that the player steers: its sword, abilities, traits and boosts. The sources are split by subject, as
// the sections below are.
#pragma once

#include <map>
#include <set>

#include "combat/creature.h"
#include "combat/heroParams.h"
#include "profile/powerItem.h"

namespace zelkor {

class Ability;
class Bubble;
class Dart;
class Eagle;
class Halo;
class Item;
class Projectile;

class Hero final : public Creature {
public:
    HeroParams& params;
    AbilityStats stats;
    // In the view, like the sprite.
    Halo& halo;

    int maxShields = 0;
    bool hasSword = false;
    int timesHit = 0;
    // Since his last push wave.
    int pushedEnemiesAtOnce = 0;
    // From 0 to 1: the pulse of the halo, with which the pillar's face keeps time.
    double herosPulse = 0;
    // The equipped traits, kept by the HUD as it shows and removes their icons.
    std::set<Power> traits;

    explicit Hero(const HeroLoadout& loadout);

    // Stats, states and poses: hero.cpp.
    const CharacterClass& characterClass() const;
    double energyBoost() const { return params.energyBoost; }
    // Recomputes what depends on the profile's upgrades and stats.
    void resetStats();
    void increaseHealth();
    void increaseShields();
    void enterFrame() override;
    bool changeState(State next) override;
    void setIdleFacing() override;
    void setMovementFacing() override;
    void moveBy(Vec2 direction, double factor = 1) override;
    void growInPower();
    void becomeTheZelkor();

    // The sword, the shield and pickups: heroGear.cpp.
    void pickUpSword();
    void startWithSword();
    void raiseSword();
    void looseSword();
    void returnSword();
    void loadShield(bool showOnHud);
    // Answers whether the item should take its effect.
    bool pickUpItem(Item& item);

    // Blows, and what the traits add to them: heroCombat.cpp.
    void attack() override;
    HitResult damageEnemy(Creature& target, const Blow& blow) override;
    HitResult takeDamage(const Blow& blow, const Creature* attacker = nullptr) override;
    bool hasMight() const override;
    double mightStun() const override;
    // Answers whether the trait is equipped, and flashes its icon if so.
    bool invokeTrait(Power trait);

    // What the abilities share: heroAbilities.cpp.
    // Answers whether the ability ran.
    bool useAbility(Power ability);
    bool isAiming() const;
    // Keeps him from walking for a while, in place of any hold before.
    void hold(double ms);
    void release();
    void strikeCastPose();
    // He can't be hurt in a bubble or in the eagle's care.
    void updateInvincible();
    // Both push straight away from him, the harder the nearer, and answer whether they did.
    bool pushEnemy(Creature& target, double force, double stunMs);
    bool pushEnemy(Projectile& shot, double force);
    // Counts towards the achievement for pushing three enemies off with one wave.
    void countPushedOff();

    // The fall, the rescue and the end: heroFates.cpp.
    void getPickedUpByEagle();
    void returnToPillar();
    void die() override;
    // Takes him out of the arena at once.
    void unspawn();
    void destroy() override;

private:
    // hero.cpp.
    void spawnState() override;
    void onSpawn() override;
    void idleState() override;
    void ownState() override;
    double topSpeed() const override;

    // heroGear.cpp.
    // Loads the sheet that shows what he carries.
    void loadLook();
    void showShields();
    bool pickUpHeart();
    void takeShieldDamage(int damage) override;
    void breakShield() override;

    // heroCombat.cpp.
    void attackState() override;
    double getAttackPushForce() override;
    const Sound& lungeSound() const override;
    void onStrikeEnd(bool dealtDamage) override;
    void onBlowStopped(Creature& target, const Blow& blow) override;
    void onBlocked(Creature& attacker, const Blow& blow) override;
    void tryCripple(Creature& target, int damage);
    bool hasBloodLust() const;
    void regenerate();

    // heroAbilities.cpp.
    void buildAbilities();
    void cleanUp();
    // Each reads his numbers, so none may outlive him.
    void destroyAbilities();
    double pushFalloff(Vec2 point) const;

    // heroFates.cpp.
    void onFall() override;
    void eagleState();
    bool isRescued() const override { return eagle_; }
    void getFisted();
    void showDeath() override;

    // Without the push wave, the inferno and the whirlwind once he is dead, and empty once he is destroyed.
    std::map<Power, Ref<Ability>> abilities_;
    Ref<Dart> dart_;
    Ref<Bubble> bubble_;
    Task holdTimer_;
    Ref<Eagle> eagle_;
    Ref<Node> eagleBoostIcon_;
    double bloodLustEndTimeStamp_ = 0;
    // Runs from a hit to the heart that REGEN gives back, unless he is hit again meanwhile.
    struct Recovery {
        double timeLeft = 0;
        bool hitAgain = false;
    };
    std::optional<Recovery> recovery_;
};

// Empty when there is none. A dead hero is still there for a while.
extern Ref<Hero> g_hero;
// The least game time, in ms, between two attack presses that count.
extern double g_attackCoolDown;

// Builds a hero of the profile's class, who becomes `g_hero`.
Hero& createHero(const HeroLoadout& loadout);

// The hero, if there is one and he is alive.
Hero* liveHero();

}  // namespace zelkor
