/*
 * Runs the treasure chest from its placing to its end, together with the key that opens it. The
 * chest and the key find each other through two shared references: a key that runs out marks the
 * chest to vanish early, and a chest that ends takes its key along. A hero who lingers at the
 * chest with the key opens it; after the lid's animation `reveal()` brings either loot or
 * skeletons, and a timer then fades the chest away. `expire()` must run at the end of a chest,
 * since it clears both references.
 */
#include "arena/treasureChest.h"

#include <algorithm>

#include "arena/game.h"
#include "arena/objectFactory.h"
#include "combat/hero.h"
#include "frame/moreMath.h"
#include "platform/random.h"
#include "profile/player.h"

namespace zelkor {

// The latest chest to be created. `expire()` compares itself with it, so that an older chest can't
// clear the reference to a newer one.
Ref<TreasureChest> g_treasureChestInstance;
Ref<Node> g_treasureKeyInstance;

namespace {

ItemParams chestParams(Vec2 position) {
    // A sheet of 48 by 48 holds nine cells of 16, of which eight are used. The sequences join up:
    // "open" ends on frame 3, "dispense" swings between 4 and 6 until something else is played,
    // and "stopDispense" goes back to 3, the open lid.
    const SpriteDescriptor look{.name = "Art/treasureChest.png",
                                .size = 16,
                                .frames = 8,
                                .sheetWidth = 48,
                                .sheetHeight = 48,
                                .spriteScale = 1.2,
                                .sequenceData = {{"play", {1}, 800, ONCE},
                                                 {"open", {1, 2, 3}, 800, ONCE},
                                                 {"dispense", {4, 5, 6}, 100, FOREVER, LoopDirection::BOUNCE},
                                                 {"stopDispense", {3}, 100, ONCE},
                                                 {"destroy", {7, 8}, 800, ONCE}}};
    return {.name = ItemName::TREASURE_CHEST,
            .position = position,
            .animation = look,
            // As wide as the chest; a wider one shows past its sides.
            .shadow = ItemShadow{{-0.4, 9.5}, {1.3, 1}},
            .density = 2,
            .duration = 35000,
            .pulseInterval = 1,  // it rests, and only shivers in its last seconds
            .pickableTime = 300,
            .pickupTime = 550,
            .fade = false};
}

// The key while it lies on the pillar. It lasts 10 seconds against the chest's 35, so a key that
// nobody fetches usually ends first and takes the chest with it.
class TreasureKey final : public Item {
public:
    explicit TreasureKey(Vec2 position)
        : Item({.name = ItemName::TREASURE_KEY,
                .position = position,
                .image = g_treasureKeyData.imageName,
                .scale = 2,
                .duration = 10000}) {}

private:
    void expire(bool byHero) override {
        const Hero* hero = liveHero();
        // A hero who holds a key can still open the chest, so it stays. Otherwise the key only
        // leaves a mark, and the chest acts on it in its own `itemEnterFrame()`.
        if (g_treasureChestInstance && hero && !hero->treasureKey) g_treasureChestInstance->killMe = true;
        Item::expire(byHero);
    }
};

void spill(Item& loot, int weakest, int strongest) {
    // A roll of 16 gives 0.26 and one of 24 gives 0.34. The orbs roll from 8 to 26, so they vary
    // more, from 0.18 to 0.36.
    loot.scatter(0.1 + 0.01 * random(weakest, strongest));
}

void raiseSkeleton(Vec2 position) {
    AM->play(g_sounds->skeletonReanimate);
    // Delay 0 and an instant spawn let the skeleton stand there at once, so that the growth below
    // is its whole entrance.
    GameObject& skeleton = *objectFactoryCreate(
        SpawnType::SKELETON, {.position = position, .spawnDelay = 0, .spawnInstant = true, .spawnAlphaTime = 100});
    // The small scale has to be set before the tween, which grows the view from there to full size
    // in 300 ms.
    skeleton.view->setScale(0.1);
    skeleton.view->tween({.time = 300, .scale = 1, .easing = Easing::IN_OUT_ELASTIC});
    g_effects->play(EffectType::PUFF, skeleton);
}

void createTreasureChestAfterDelay(std::optional<Vec2> position) {
    // Without a given place the chest lands up to 60 units from the centre along each axis.
    const Vec2 place = position ? *position : Vec2{random(-60, 60), random(-60, 60)};
    // Among the creatures, so that whoever stands in front of it is drawn in front.
    g_treasureChestInstance = &g_creatureLayer->add<TreasureChest>(place);
    g_effects->play(EffectType::SPAWN, *g_treasureChestInstance);
}

}  // namespace

TreasureChest::TreasureChest(Vec2 position) : Item(chestParams(position)) {}

void TreasureChest::itemEnterFrame() {
    constexpr double SHORTEST_LIFE = 2000;
    // A key lost in the first two seconds leaves the mark standing until the chest is older than
    // that. In the last `FADE_DURATION` of its life the chest is left to its ordinary end, and an
    // open chest ignores the mark.
    if (killMe && locked_ && age() > SHORTEST_LIFE && age() < params_.duration - FADE_DURATION) {
        // Cleared first, since the condition would otherwise hold again on the next frame and
        // start another fade.
        killMe = false;
        fadeAway();
    }
    Item::itemEnterFrame();
}

void TreasureChest::handlePickUp(Hero& hero) {
    // Only half the chest's own radius counts, so the hero has to come close: with a hero of
    // radius 10 and a chest of radius 8, the centres may be 14 apart.
    const bool isInReach = lengthBetween(position(), hero.position()) <= hero.radius + radius / 2;
    // The order matters: `dwell()` is asked last, so it is reached only while the chest is locked
    // and a hero with the key is within reach.
    if (!locked_ || !hero.treasureKey || !isInReach || !dwell()) return;

    hero.treasureKey->remove();
    // From here on the test above turns every further call away, so the chest opens once.
    locked_ = false;
    canPickUp = false;
    // Once open it no longer ages.
    timeStamp_ = g_game->time + 100'000;
    AM->play(g_sounds->treasureOpen);
    sprite_->play("open");
    // "open" takes 800 ms, which leaves the lid standing open for 400 before anything comes out.
    after(1200, [this] { reveal(); });
}

void TreasureChest::reveal() {
    // One chest in five, on average, holds skeletons in place of loot.
    if (oneChanceIn(5)) {
        dropSkeletons();
    } else {
        dropLoot();
    }
    // Long enough for the timers of `dropLoot()`, which are through after 2200 ms at the latest.
    // With the 1200 before and the 1000 of the fade, an opened chest is gone after about 9.2
    // seconds.
    after(7000, [this] { fadeAway(); });
}

void TreasureChest::dropLoot() {
    sprite_->play("dispense");
    const Channel pulse = AM->play(AM->load("Sound/treasurePulse.wav"), {.loops = 10});

    // Up to three hearts are rolled, and each is then dropped from the list with a chance of one
    // in four, so a roll of three may still bring fewer.
    for (int hearts = random(0, 3); hearts > 0; --hearts) {
        if (!oneChanceIn(4)) after(random(100, 800), [this] { spill(createHealth(position()), 16, 24); });
    }
    // Rolls of 3, 4 and 5 bring a shield; 1 and 2 bring none.
    if (random(1, 5) >= 3) after(700, [this] { spill(createShield(position()), 16, 24); });

    // The upper end grows with the level. On level 10 it is 30 + 8 = 38, since 7.5 is rounded up,
    // so the power lies between 20 and 190.
    const int power = 5 * random(4, 30 + std::ceil(0.75 * g_player->currentLevel));
    // The orbs come thick at first and thin out.
    int latestAllowed = 0;
    // Remembers the latest orb, whatever the order of the rolls, so that the chest doesn't stop
    // dispensing before it is out.
    int lastDelay = 0;
    for (const int value : splitPowerIntoOrbs(power)) {
        // The window widens by 300 ms with each orb: the first comes within 300 ms, the second
        // within 600, and from the seventh on the limit is 2000.
        latestAllowed = std::min(latestAllowed + 300, 2000);
        const int delay = random(0, latestAllowed);
        lastDelay = std::max(lastDelay, delay);
        // `value` is copied into the callback, because the loop has long moved on when the timer
        // runs. The place is asked for only then.
        after(delay, [this, value] { spill(createXP(position(), value), 8, 26); });
    }
    // The lid and the sound stop 200 ms after the last orb. The sound is faded by the channel kept
    // from above, since its ten loops may not be over yet.
    after(lastDelay + 200, [this, pulse] {
        sprite_->play("stopDispense");
        AM->fadeOut(pulse, 250);
    });
}

void TreasureChest::dropSkeletons() {
    // Whole-number division, with at least one skeleton at both ends: a best level of 20 gives
    // exactly one, and a best level of 60 gives two to four.
    const int count = random(std::max(1, g_player->maxLevel / 30), std::max(1, g_player->maxLevel / 15));
    for (int i = 0; i < count; ++i) {
        // Each place is rolled now and copied into its timer, so the callback needs nothing from
        // the chest. The skeletons rise 150 ms apart, the first without a wait.
        after(i * 150, [place = position() + randomVector() * 20] { raiseSkeleton(place); });
    }
}

void TreasureChest::fadeAway() {
    tween({.time = 800, .alpha = 0});
    sprite_->play("destroy");
    // Both the fade and the "destroy" sequence last 800 ms, so the chest expires only after they
    // have been seen to the end.
    after(1000, [this] { expire(false); });
}

// The key goes with it, wherever that is.
void TreasureChest::expire(bool byHero) {
    // A chest that has been replaced skips this block, or it would take away the key of its
    // successor.
    if (g_treasureChestInstance == this) {
        // The reference may hold a lying key, which is an Item, or the mere image that a creature
        // carries. The cast tells them apart: it answers null for the image, which the next line
        // then removes as a plain node.
        if (auto* lyingKey = dynamic_cast<Item*>(g_treasureKeyInstance.get())) lyingKey->removeItem();
        removeIfPresent(g_treasureKeyInstance);
        g_treasureChestInstance = nullptr;
    }
    Item::expire(byHero);
}

void createTreasureChest(const SpawnParams& params) {
    // Asks whether a delay was given, not how long it is, so a delay of 0 still goes by the timer.
    // The callback copies the place alone, as `params` is a reference that may no longer be valid
    // when it runs.
    if (params.spawnDelay) {
        g_game->run.after(*params.spawnDelay, [place = params.position] { createTreasureChestAfterDelay(place); });
    } else {
        createTreasureChestAfterDelay(params.position);
    }
}

Item& createTreasureKey(Vec2 position) {
    Item& key = g_objGroup->add<TreasureKey>(position);
    // Lets `expire()` of the chest find this key. A creature's image of the key uses the same
    // reference, so it holds one of the two at a time.
    g_treasureKeyInstance = &key;
    return key;
}

}  // namespace zelkor
