// Pickups: things that lie on the pillar, bob, are drawn towards the hero and take effect when he collects them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "arena/spawnParams.h"
#include "frame/gameObject.h"
#include "frame/sprites.h"

namespace zelkor {

class Creature;
class Hero;
class Label;

enum class ItemName { XP, HEALTH, SHIELD, CAKE, TREASURE_CHEST, TREASURE_KEY };

struct ItemShadow {
    Vec2 position;
    Vec2 scale;
};

// Times are in ms.
struct ItemParams {
    ItemName name = ItemName::XP;
    Vec2 position;
    std::string_view image;
    std::optional<SpriteDescriptor> animation;  // in place of the image; its "play" sequence runs
    double scale = 1;
    std::optional<ItemShadow> shadow;
    std::string_view label;
    int xp = 0;           // an orb's worth, or what a destroyable item leaves behind
    bool reward = false;  // the power multiplier does not apply
    double density = 1;
    double duration = 7000;
    double pulseInterval = 2500;  // of its bob
    double pickableTime = 200;    // from its making
    double pickupTime = 180;      // for which the hero must stay in reach
    bool canFall = true;          // otherwise it is nudged back, unless it is far out
    bool fade = true;             // its brightness follows the bob
    bool destroyable = false;
    const WaveEntry* spawnOnDestroy = nullptr;
};

class Item : public GameObject {
public:
    ItemName name;
    int xp;
    bool canPickUp = false;
    bool isFalling = false;

    explicit Item(ItemParams params);

    // Stepped through the scene's `itemsGroup`, whatever layer it is in.
    virtual void itemEnterFrame();
    void pauseObj(bool paused) override;
    void takeDamage(Creature& attacker);
    // Takes it off the pillar at once, with no effect.
    void removeItem();
    // Throws it in a random direction with an impulse of this strength.
    void scatter(double strength);

protected:
    // The last part of its life, in which its bob quickens.
    static constexpr double FADE_DURATION = 7000;

    virtual void handlePickUp(Hero& hero);
    // Its end in play, however it comes.
    virtual void expire(bool byHero);
    // Counts one frame of the hero's stay, and answers whether he has stayed long enough.
    bool dwell();
    double age() const;

    const ItemParams params_;
    Image* picture_ = nullptr;
    Sprite* sprite_ = nullptr;  // the picture, if it is animated
    double timeStamp_;

private:
    void buildLook();
    void applyEdgeRules();
    void leaveEdge(double excess);
    void bob();
    void pullTowards(Hero& hero);
    void floatToUI(const Hero& hero);
    void takeEffect(Hero& hero);
    void addPower();

    Ref<Label> label_;
    double pickupTime_;
    double bobPhase_;
    double lift_ = 0;
    std::optional<double> magnetTimeStamp_;
    bool hasRipened_ = false;
    bool behindPillar_ = false;
    bool isSpent_ = false;  // collected or ended, though it may still be seen
};

// A reward orb lives longer, and the power multiplier does not apply to it.
Item& createXP(Vec2 position, int xp, bool reward = false);
Item& createHealth(Vec2 position);
Item& createShield(Vec2 position);
Item& createCake(const SpawnParams& params);

// Cuts an amount of power into the values of orbs, each a multiple of 5. A chunk is 5 power.
std::vector<int> splitPowerIntoOrbs(int amount, int minimumChunk = 1, int chunkLimitFactor = 1);

}  // namespace zelkor
