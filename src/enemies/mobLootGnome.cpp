/*
 * Runs a thief that gathers pickups, carries their worth in xp_ and leaves through a gate unless
 * it is killed first. enemyThink chooses between stealing, leaving, chasing and running; stealing
 * and leaving become states, which ownState then drives step by step through subState. Stolen
 * goods live on as xp_ and two flags, and spillFromBag and dropLoot turn them back into pickups.
 * Leaving the WARP state always passes through changeState, which closes the gate, whereas a
 * completed escape stays in WARP with subState at GONE until the delayed destroy.
 */
#include "enemies/mobLootGnome.h"

#include <algorithm>

#include "arena/game.h"
#include "arena/treasureChest.h"
#include "combat/hero.h"
#include "frame/clock.h"
#include "frame/moreMath.h"
#include "platform/random.h"
#include "profile/player.h"
#include "services/gameNetworks.h"

namespace zelkor {
namespace {

// Orbs are worth whole multiples of this: 5 or 10 when knocked out by a blow, 5 to 25 when the bag
// bursts.
constexpr int ORB_UNIT = 5;
// With no more hearts than this it only wants to get away.
constexpr int BADLY_HURT = 2;
// The hero must be further away than this for it to open its gate.
constexpr double SAFE_DISTANCE_SQRD = 72 * 72;
constexpr double GATE_SCALE = 0.15;

NpcParams gnomeParams() {
    NpcParams p;
    p.name = CreatureName::LOOT_GNOME;
    p.score = 1000;
    p.xp = 70;
    p.health = 6;
    p.speed = variedSpeed(116);
    p.radius = 8;
    p.density = 0.7;
    p.linearDamping = 9;
    p.stunLinearDamping = 8;
    p.stunTime = 200;
    p.resistance = 0.5;
    p.thinkPeriod = 180;
    p.persistance = 96;
    p.outOfBounds = 127;
    p.deathSound = g_sounds->gnomeDeath;
    p.moveSound = g_sounds->gnomeWalk;
    p.painSound = g_sounds->gnomeHurt;
    p.fallingSound = g_sounds->gnomeFall;
    p.shadowOffset = 0;
    p.spriteDirections = 1;
    p.defaultSprite = {.name = "Art/lootGnome.png",
                       .size = 32,
                       .frames = 13,
                       .sheetWidth = 128,
                       .sheetHeight = 128,
                       .sequenceData = {{"idle", {1, 2}, 700, ONCE},
                                        {"move", {3, 4, 3, 5}, 400},
                                        {"hurt", {6}, 1, ONCE},
                                        {"steal", {1, 7, 7, 8}, 650, ONCE},
                                        {"die", {6, 11, 12, 13}, 1000, ONCE},
                                        {"fall", {9, 10}, 160},
                                        {"warp", {1, 2}, 1500}}};
    return p;
}

auto itemsOnPillar() {
    return std::ssize(g_game->itemsGroup);
}

class LootGnome final : public Npc {
public:
    explicit LootGnome(NpcParams table);

    void enterFrame() override;
    bool changeState(State next) override;
    void destroy() override;
    bool isRangedOnly() const override { return true; }
    HitResult takeDamage(const Blow& blow, const Creature* attacker) override;

private:
    // The steps of each of its own states.
    enum { STARTING = 1, UNDER_WAY, GONE };

    void spawnState() override;
    void idleState() override;
    void ownState() override;
    bool enemyThink(bool force) override;
    void dropLoot() override;

    bool isFrightened(const Hero& hero);
    Item* nearestLoot(const Hero& hero) const;
    void goFor(Item& item);
    double pursue(Vec2 target);
    bool wantsToLeave(bool seesLoot) const;

    void stealState();
    void take(Item& item);
    void spillFromBag();

    void warpState();
    void openGate();
    void pulseGate(bool isBright);
    void closeGate();
    void escape();

    int lootCount_;              // the pickups that blows can still knock out of it
    double loiterTime_ = 19000;  // until it wants to leave
    double warpTime_ = 3000;
    double lastLaught_ = 0;  // set ahead to keep it quiet for longer
    bool justStole_ = false;
    bool hasShieldLoot_ = false;
    bool hasHealthLoot_ = false;
    Ref<Item> stealItem_;
    Ref<Image> gate_;
    Channel warpSoundLoop_;
};

// Both sums use whole-number division. With 70 xp at level 7, 70 + 28 = 98 is cut to 95 and the
// bag holds 4 pickups; at level 30 it holds 6.
LootGnome::LootGnome(NpcParams table) : Npc(std::move(table)), lootCount_(4 + g_player->currentLevel / 15) {
    xp_ = (xp_ + 4 * g_player->currentLevel) / ORB_UNIT * ORB_UNIT;
}

void LootGnome::enterFrame() {
    // Through its gate, it only waits to be cleared away.
    if (state == State::WARP && subState == GONE) return;
    // The time spent waiting to spawn does not count, so a late gnome still gets its full stay.
    if (state != State::SPAWN) loiterTime_ -= g_msPerFrame;
    Npc::enterFrame();
}

// The tests read the state being left, so they must run before Npc::changeState replaces it. A
// laugh time set 2000 ahead keeps idleState quiet for 4600 ms, as that waits for 2600 ms to have
// passed since lastLaught_. An interrupted warp puts the loiter clock at 1500, so the plain end of
// its stay is not reached again at once.
bool LootGnome::changeState(State next) {
    if (state == State::SPAWN) {
        AM->play(g_sounds->gnomeSteal);
        lastLaught_ = g_game->time + 2000;
    } else if (state == State::WARP && next != State::WARP) {
        closeGate();
        loiterTime_ = 1500;
    }
    return Npc::changeState(next);
}

void LootGnome::destroy() {
    // The loop plays until it is stopped, so a gnome removed in mid-warp must end it here. The
    // exchange empties the handle, and the same channel is not stopped twice.
    AM->stop(std::exchange(warpSoundLoop_, std::nullopt));
    Npc::destroy();
}

// It comes sooner when there is plenty to steal, or when the fight is nearly over.
void LootGnome::spawnState() {
    constexpr double SOON = 1500;
    const bool seesPlenty = stateTime > 3000 && itemsOnPillar() > 4;
    const bool seesFightEnding = stateTime > 7000 && g_game->liveEnemies < 4;
    if (subState == WAITING_UNSEEN && (seesPlenty || seesFightEnding)) {
        // At a stateTime of 3100 a delay of 20000 drops to 4600. Later frames work out later
        // times, so the minimum keeps 4600 and the arrival is not pushed back.
        spawnDelay = std::min(spawnDelay, stateTime + SOON);
    }
    Npc::spawnState();
}

void LootGnome::idleState() {
    constexpr double TIME_BETWEEN_LAUGHS = 2600;
    if (subState != STARTING || stateTime <= 200) return;
    // Marked before the laugh is decided, so each idle spell gets one chance to laugh, and a
    // refused one is not tried again on the next frame.
    subState = UNDER_WAY;
    if (g_game->time - lastLaught_ <= TIME_BETWEEN_LAUGHS || g_game->isGameOver()) return;
    AM->play(g_sounds->gnomeLaught);
    lastLaught_ = g_game->time;
}

void LootGnome::ownState() {
    if (state == State::STEAL) {
        stealState();
    } else {
        warpState();
    }
}

bool LootGnome::enemyThink(bool force) {
    constexpr double STEAL_RADIUS = 13;
    Hero* hero = liveHero();
    updatePlayerDistance();
    // With no living hero the distance counts as huge, which lets wantsToLeave pass its distance
    // test. It must follow updatePlayerDistance, which would otherwise overwrite it.
    if (!hero) playerDistanceSqrd = FAR_AWAY_SQRD;
    if (!force && !isTimeToThink()) return false;
    regainMorale();

    const bool flees = hero && isFrightened(*hero);
    Item* loot = hero && !flees && health >= BADLY_HURT ? nearestLoot(*hero) : nullptr;
    if (loot) goFor(*loot);

    // The order sets the priority: loot within reach is taken even when the gnome could leave,
    // leaving comes before a chase, and fleeing or standing is what remains. A lastThink_ set
    // ahead of the present puts off the next decision.
    if (loot && lengthBetween(position(), loot->position()) <= STEAL_RADIUS) {
        stealItem_ = loot;
        obstructions_ = 0;
        stop();
        changeState(State::STEAL);
        lastThink_ = g_game->time + 600;
    } else if (wantsToLeave(loot != nullptr)) {
        stop();
        changeState(State::WARP);
        lastThink_ = g_game->time;
    } else if (loot) {
        lastThink_ = g_game->time + pursue(loot->position());
    } else {
        // It runs while the hero is within about 102, the root of 2 * 72 * 72, and so gets well
        // beyond the 72 that a gate needs.
        const bool runs = flees || playerDistanceSqrd < 2 * SAFE_DISTANCE_SQRD;
        act({.type = runs ? AIAction::FLEE : AIAction::NOTHING, .target = hero, .targetLenSqrd = playerDistanceSqrd});
    }
    // Stays true until a later decision ends outside STEAL, so the first decision after a theft
    // can't open the gate.
    justStole_ = state == State::STEAL;
    return true;
}

// A gnome of low morale that stands idle fears the hero only within fleeDistance, and otherwise
// turns to watch. In the other cases, a near hero who moves and is not behind frightens it one
// time in six, and that draw is final: the radius of 27 counts only when this branch is not taken.
bool LootGnome::isFrightened(const Hero& hero) {
    constexpr double TOO_CLOSE = 27;
    const bool isNear = playerDistanceSqrd < params.fleeDistance * params.fleeDistance;
    if (morale_ < params.moraleFlee && isIdle()) {
        if (!isNear) faceTarget(hero.position());
        return isNear;
    }
    if (isNear && hero.isMoving() && !isBehind(hero)) return oneChanceIn(6);
    return playerDistanceSqrd < TOO_CLOSE * TOO_CLOSE;
}

// It leaves a cake alone: a stolen one would hold the waves back for good.
Item* LootGnome::nearestLoot(const Hero& hero) const {
    // Squared, so loot within about 38.7 of the hero is left alone.
    constexpr double GUARDED_SQRD = 1500;
    constexpr double SIGHT = 300;
    Item* nearest = nullptr;
    double nearestDistance = SIGHT;
    for (Item* item : g_game->itemsGroup) {
        if (!item || !item->canPickUp) continue;
        const bool isLoot =
            item->name == ItemName::XP || item->name == ItemName::HEALTH || item->name == ItemName::SHIELD;
        // The second half measures from the centre of the arena, so it does not chase loot that
        // lies beyond its own limit of 127.
        const bool isSafe = lengthBetweenSqrd(item->position(), hero.position()) > GUARDED_SQRD &&
                            length(item->position()) < params.outOfBounds;
        const double distance = lengthBetween(position(), item->position());
        if (isLoot && isSafe && distance < nearestDistance) {
            nearest = item;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// So that the gnome is drawn in front of what it takes.
void LootGnome::goFor(Item& item) {
    g_creatureLayer->insert(item);
    view->toFront();
}

double LootGnome::pursue(Vec2 target) {
    const double distance = lengthBetween(position(), target);
    // With a persistance of 96, a target within 100 gives a threshold of 105.6, so the draw always
    // passes; further off, 95 draws in 100 do. Two obstructions rule it out altogether, and the
    // sidestep or stop below then clears the count.
    if (obstructions_ < 2 && random(1, 100) < params.persistance * (distance < 100 ? 1.1 : 1)) {
        // A long run sometimes aims to one side. The shift can carry the target over the edge, so
        // keepInBounds has to come after it.
        if (distance > 150 && oneChanceIn(3)) target += getCrossPosition(target) * random(0, 100);
        goTo(keepInBounds(target));
        return 0;
    }
    obstructions_ = 0;
    if (oneChanceIn(10)) {
        stop();
    } else {
        sideStep(target);
    }
    // Extra ms before the next decision, so the sidestep has time to work; a direct run returns 0.
    return 100 + random(0, 100);
}

// Each reason to go also needs a quiet moment: idle, the hero more than 72 away, no fresh theft
// and 1500 ms without damage. The loiter clock starts at 19000, so with at most two live enemies
// and no loot in view it may go after 4 seconds, and after 19 with fewer than four items and at
// most four enemies.
bool LootGnome::wantsToLeave(bool seesLoot) const {
    const bool isUndisturbed =
        isIdle() && playerDistanceSqrd > SAFE_DISTANCE_SQRD && !justStole_ && g_game->time - lastDamageTime > 1500;
    const bool hasStayedItsTime = loiterTime_ < 0 && itemsOnPillar() < 4 && g_game->liveEnemies <= 4;
    const bool hasNothingLeftToDo = loiterTime_ < 15000 && g_game->liveEnemies <= 2 && !seesLoot;
    return isUndisturbed && (hasStayedItsTime || hasNothingLeftToDo || health <= BADLY_HURT);
}

void LootGnome::stealState() {
    constexpr double STEAL_TIME = 650;
    // Asked again on every frame, as the item can be taken or vanish during the 650 ms of the
    // theft.
    if (!stealItem_ || !stealItem_->canPickUp) {
        changeState(State::IDLE);
    } else if (subState == STARTING) {
        subState = UNDER_WAY;
        sprite->play("steal");
        const bool gloats = g_game->time - lastLaught_ > 300;
        AM->play(gloats ? g_sounds->gnomeSteal : g_sounds->gnomeLaught);
        // A second theft within 3300 ms gets the laugh instead, and idle laughter waits for 5600
        // ms.
        if (gloats) lastLaught_ = g_game->time + 3000;
    } else if (stateTime > STEAL_TIME) {
        take(*stealItem_);
        changeState(State::IDLE);
    }
}

// The flags hold no count: two stolen shields come back as one. The item is read before it is
// removed.
void LootGnome::take(Item& item) {
    if (item.name == ItemName::SHIELD) hasShieldLoot_ = true;
    if (item.name == ItemName::HEALTH) hasHealthLoot_ = true;
    xp_ += item.xp;
    item.removeItem();
    AM->play(g_sounds->pickUpSound);
}

// A mighty blow stuns it no longer than any other.
HitResult LootGnome::takeDamage(const Blow& blow, const Creature* /*attacker*/) {
    const HitResult result = Npc::takeDamage(blow, nullptr);
    // A killing blow spills nothing here, because dropLoot adds what is left of lootCount_ to its
    // burst.
    if (result == HitResult::HIT && lootCount_ > 0) spillFromBag();
    return result;
}

void LootGnome::spillFromBag() {
    --lootCount_;
    const int heartChance = hasHealthLoot_ ? 20 : 10;
    // The draw succeeds for 1 to 9, or for 1 to 19 with a stolen heart in the bag. Letting that
    // heart out clears the flag, so dropLoot no longer promises another.
    if (random(1, 100) < heartChance) {
        hasHealthLoot_ = false;
        createHealth(position()).scatter(0.35 + 0.001 * random(1, 30));
    } else {
        createXP(position(), ORB_UNIT * random(1, 2)).scatter(0.35 + 0.001 * random(1, 20));
    }
}

void LootGnome::dropLoot() {
    const auto burst = [](Item& item, int spread) { item.scatter(0.15 + 0.01 * random(1, spread)); };
    AM->play(g_sounds->gnomeBagDrop);
    if (random(1, 7) <= params.health || hasHealthLoot_) burst(createHealth(position()), 30);
    if (hasShieldLoot_) burst(createShield(position()), 30);
    dropTreasureKey();

    // Rounds up, since stolen xp need not be a multiple of 5: 112 xp and 3 pickups left make 23 +
    // 3 = 26 units, worth 130. The minimum caps the last orb, so the count ends at exactly 0.
    for (int units = (xp_ + ORB_UNIT - 1) / ORB_UNIT + lootCount_; units > 0;) {
        const int taken = std::min(units, random(1, 5));
        burst(createXP(position(), ORB_UNIT * taken), 40);
        units -= taken;
    }
    if (!isFalling) unlockAchievement(Achievement::WHACKAGNOME);
}

void LootGnome::warpState() {
    if (subState == STARTING) {
        subState = UNDER_WAY;
        openGate();
    } else if (stateTime > warpTime_) {
        escape();
    }
}

void LootGnome::openGate() {
    if (!g_game->isGameOver()) warpSoundLoop_ = AM->play(g_sounds->warpGate, {.loops = LOOP_FOREVER});
    // The gate hangs in the gnome's own view and so moves with it, at the back so that the gnome
    // stands in front.
    gate_ = &view->add<Image>("Art/warpGate.png");
    gate_->toBack();
    gate_->alpha = 0;
    gate_->setScale(0.01);
    const auto startPulsing = [this] {
        sprite->play("warp");
        pulseGate(true);
    };
    gate_->tween({.time = 300, .scale = GATE_SCALE, .alpha = 0.5, .onComplete = startPulsing});
}

// The gate grows as the moment of escape draws near.
void LootGnome::pulseGate(bool isBright) {
    // Each pulse starts the next, and only cancelTweens in closeGate breaks the chain. Halfway
    // through the warp the scale is 0.15 + 0.6 plus a random part of up to 0.35.
    gate_->tween({.time = 250,
                  .scale = GATE_SCALE + 1.2 * stateTime / warpTime_ + 0.0035 * random(1, 100),
                  .rotation = isBright ? -360 : 360,
                  .alpha = isBright ? 0.65 : 0.2,
                  .onComplete = [this, isBright] { pulseGate(!isBright); }});
}

// Each interruption makes its next escape quicker.
void LootGnome::closeGate() {
    constexpr double QUICKEST_WARP = 1200;
    AM->stop(std::exchange(warpSoundLoop_, std::nullopt));
    // The waits run 3000, 2400, 1920, 1536, 1228.8 and then stay at 1200.
    warpTime_ = std::max(QUICKEST_WARP, 0.8 * warpTime_);
    // gate_ is emptied first, and the local pointer carries on. The last tween captures that
    // pointer and not the gnome, so it can finish and remove the gate after the gnome is gone. The
    // pointer is null when the warp was broken off before openGate ran.
    Image* gate = std::exchange(gate_, nullptr);
    if (!gate) return;

    // It closes where it stands, whatever becomes of the gnome.
    g_creatureLayer->insert(*gate);
    // The gate was placed relative to the gnome's view, so in its new layer it needs the gnome's
    // position.
    gate->setPosition(position());
    gate->cancelTweens();
    gate->alpha = 1;
    gate->blendMode = BlendMode::ADD;
    gate->tween({.time = 140, .scale = 0.01, .alpha = 0.1, .onComplete = [gate] { gate->remove(); }});
}

void LootGnome::escape() {
    // A second on, the gnome is cleared away, and a chest whose key it took starts to vanish.
    constexpr double CLEARING_TIME = 1000;
    closeGate();
    if (!g_game->isGameOver()) AM->playOnce("Sound/energyBurst.mp3");
    removeBody();
    view->isVisible = false;
    // Set directly, with the state left at WARP: enterFrame looks for this pair, and changeState
    // would close the gate a second time.
    subState = GONE;

    // The key leaves with it, which dooms the chest.
    const Hero* hero = liveHero();
    // Must come before the key is removed below, as it tests that the gnome holds one. The wait
    // runs on the chest, because the gnome is destroyed after the same 1000 ms.
    if (treasureKey && g_treasureChestInstance && hero && !hero->treasureKey) {
        TreasureChest& chest = *g_treasureChestInstance;
        // Unless the hero has come by another key in the meantime.
        chest.after(CLEARING_TIME, [&chest] {
            const Hero* keeper = liveHero();
            if (!keeper || !keeper->treasureKey) chest.killMe = true;
        });
    }
    removeIfPresent(treasureKey);

    countDead();
    // Nothing aims at it, blows at it or stops it any more.
    isDead = true;
    after(CLEARING_TIME, [this] { destroy(); });
}

}  // namespace

Npc& createLootGnome(const SpawnParams& overrides) {
    SpawnParams late = overrides;
    // Without a given delay this makes 17000 to 23000 ms, and a delay of 2000 makes 19000 to
    // 25000. spawnState may still cut it short.
    late.spawnDelay = overrides.spawnDelay.value_or(0) + 18000 + random(-1000, 5000);
    return createNPC<LootGnome>(gnomeParams(), late);
}

}  // namespace zelkor
