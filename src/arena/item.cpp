/*
 * Makes the things that the hero can pick up and runs each from its appearance to its removal. The
 * constructor enters the item in `itemsGroup`; `itemEnterFrame` then deals with its age, the
 * level's edge, the bobbing and the hero, in that order. An item ends through `floatToUI`, which
 * sends it to the HUD where `takeEffect` applies it, or through `expire`, which hides it or lets
 * it crumble. Both set `isSpent_`, which shuts out further frames and blows until `removeItem`
 * takes it from the group and the scene. Ages count game time, so a pause doesn't shorten a life.
 */
#include "arena/item.h"

#include <algorithm>

#include "arena/camera.h"
#include "arena/game.h"
#include "combat/hero.h"
#include "frame/clock.h"
#include "frame/floatingText.h"
#include "frame/label.h"
#include "frame/moreMath.h"
#include "interface/ui.h"
#include "platform/display/stage.h"
#include "platform/random.h"
#include "profile/player.h"
#include "settings.h"

namespace zelkor {
namespace {

constexpr double ITEM_RADIUS = 5;
constexpr double ITEM_DAMPING = 2;

struct Flight {
    Vec2 target;
    double time;
};

// To the counter on the HUD that the item adds to.
Flight flightOf(ItemName name, const Hero& hero) {
    const double topRow = screen().bounds.top + 10;
    if (name == ItemName::XP) return {{g_ui->powerLabelPosition().x, topRow}, 700};
    if (name == ItemName::HEALTH) return {{g_ui->heartPosition(hero.health).x, topRow}, 500};
    // A hero whose shield is at 0 still needs a place to aim at, hence the lower limit of 1.
    return {g_ui->shieldPosition(std::max(1, hero.shieldHealth)), 450};
}

void heal(Hero& hero) {
    // Checked on arrival and not at the pick-up: of two hearts in flight, the first may already
    // have filled the last gap.
    if (hero.health >= hero.maxHealth) return;
    ++hero.health;
    AM->play(g_sounds->pickUpHeart);
    g_ui->showHearts(hero.health, hero.maxHealth);
}

void giveShield(Hero& hero) {
    AM->play(g_sounds->pickUpShield);
    // Only a shield that is worn and damaged is refilled in place. Without one, or with a full
    // one, `loadShield` takes over.
    if (hero.hasShield && hero.shieldHealth < hero.maxShields) {
        hero.shieldHealth = hero.maxShields;
        g_ui->showShields(hero.shieldHealth, hero.maxShields);
    } else {
        AM->play(g_sounds->pickUpShield);
        hero.loadShield(true);
    }
}

// The limits are tested from the largest down, so an orb gets the picture of the highest one it
// reaches: 20 looks like 15.
std::string_view orbImage(int xp) {
    if (xp >= 50) return "Art/xpGlobeLarge.png";
    if (xp >= 25) return "Art/xpGlobe.png";
    if (xp >= 15) return "Art/xpGlobeMed.png";
    return xp >= 10 ? "Art/xpGlobeSmall.png" : "Art/xpGlobeTiny.png";
}

Item& createItem(ItemParams params) {
    return g_objGroup->add<Item>(std::move(params));
}

// For amounts from 0 up and divisors above 0: 11 by 5 gives 3, and 0 gives 0.
int divideRoundingUp(int amount, int divisor) {
    return (amount + divisor - 1) / divisor;
}

}  // namespace

// Members are initialised in the order of their declaration, so `params_` must be declared before
// `pickupTime_` and `bobPhase_`, which read it. The random phase keeps items that appear together
// from bobbing in step.
Item::Item(ItemParams params)
    : name(params.name),
      xp(params.xp),
      params_(std::move(params)),
      timeStamp_(g_game->time),
      pickupTime_(params_.pickupTime),
      bobPhase_(random(0, params_.pulseInterval)) {
    type = ObjectType::ITEM;
    radius = ITEM_RADIUS;
    setPosition(params_.position);
    buildLook();

    Body& body = addBody(
        {.radius = radius + 1, .density = params_.density, .friction = 0.1, .filter = g_itemFilter, .isSensor = true});
    body.setFixedRotation(true);
    body.setLinearDamping(ITEM_DAMPING);

    // Stays set until `expire` clears it, just before the wave that this item holds is spawned.
    if (params_.spawnOnDestroy) g_currentLevel->surprise = true;
    g_game->itemsGroup.emplace_back(this);
}

void Item::buildLook() {
    if (params_.shadow) {
        auto& shadow = add<Image>("Art/shadow.png");
        shadow.setPosition(params_.shadow->position);
        shadow.setScale(params_.shadow->scale.x, params_.shadow->scale.y);
        shadow.alpha = 0.6;
    }
    if (params_.animation) {
        picture_ = sprite_ = &loadSpriteClip(*this, *params_.animation);
        sprite_->play("play");
    } else {
        picture_ = &add<Image>(params_.image);
    }
    picture_->setScale(params_.scale);

    if (!params_.label.empty()) {
        // The label joins the object layer and not this group, so it doesn't go with the item and
        // has to be removed separately.
        label_ = &createLabel(*g_objGroup, {.text = {std::string(params_.label)}, .position = {x, y - 30}});
        label_->show(true);
    }
    setScale(0.01);
    tween({.time = 200, .scale = 1});
}

void Item::scatter(double strength) {
    body()->applyLinearImpulse(randomVector() * strength);
}

double Item::age() const {
    return g_game->time - timeStamp_;
}

void Item::itemEnterFrame() {
    constexpr double OUT_OF_SIGHT = 1000;
    // A spent item can stay in the group for a while, during its flight to the HUD or its last
    // animation.
    if (isSpent_) return;
    if (y > OUT_OF_SIGHT || age() > params_.duration) {
        expire(false);
        return;
    }
    applyEdgeRules();
    bob();
    if (Hero* hero = liveHero(); hero && canPickUp) handlePickUp(*hero);
}

void Item::applyEdgeRules() {
    const bool isBeyondFarEdge = behindPillar_ || y < -Level::radius;
    // Beyond the far edge the excess counts as 0, so there `canFall` alone decides in `leaveEdge`.
    const double excess = isBeyondFarEdge ? 0 : Level::outOfBoundsDistance({x, y + radius});
    const bool isOut = isBeyondFarEdge || excess > 0;

    if (isFalling) {
        body()->setLinearVelocity(body()->linearVelocity() + Vec2{0, g_msPerFrame * g_fallingSpeed});
        // An item that gets back inside lands and regains its damping. One behind the pillar
        // counts as out for good and falls until it is out of sight.
        isFalling = isOut;
        body()->setLinearDamping(isFalling ? 0 : ITEM_DAMPING);
    } else if (isOut) {
        leaveEdge(excess);
    } else if (!hasRipened_ && age() > params_.pickableTime) {
        // Happens once, so that ripening can't later undo a `canPickUp` that was switched off.
        // `leaveEdge` may allow the pick-up earlier.
        hasRipened_ = canPickUp = true;
    }
}

void Item::leaveEdge(double excess) {
    constexpr double TOO_FAR_OUT = 4900;  // a difference of squared distances, as `excess` is
    isFalling = true;
    if (params_.canFall || excess > TOO_FAR_OUT) {
        behindPillar_ = g_currentLevel->insertFallingObject(*this);
        body()->setLinearDamping(0);
        canPickUp = !behindPillar_;
    } else {
        // An item that shouldn't fall is pushed back towards the centre. It still counts as
        // falling until it is inside, which also keeps `pullTowards` off it.
        body()->applyLinearImpulse(vectorNormalizedSafe(-position()) * 0.15);
        canPickUp = true;
    }
}

void Item::bob() {
    constexpr double LAST_PERIOD = 100;
    const double lifeLeft = std::min(1.0, (params_.duration - age()) / FADE_DURATION);
    // The bobbing quickens as a warning near the end. With an interval of 1500 and half of
    // `FADE_DURATION` left, the period is 100 + 1400 * 0.25 = 450 ms. `itemEnterFrame` has already
    // expired anything older than its duration, so `lifeLeft` isn't negative.
    const double period = LAST_PERIOD + (params_.pulseInterval - LAST_PERIOD) * lifeLeft * lifeLeft;
    bobPhase_ += g_msPerFrame;
    if (bobPhase_ > period) bobPhase_ = 0;

    const double t = 2 * bobPhase_ / period;
    const double swell = 2 * t - t * t;
    const double height = 0.5 * swell + 2 * swell * swell;
    // Takes back the last lift and applies the new one, at most 5, so that other movement of `y`
    // is kept. Setting `y` outright would undo falls and pulls.
    y += std::exchange(lift_, 2 * height) - 2 * height;

    const double brightness = 255 * (0.7 + 0.12 * height);
    if (params_.fade) picture_->fillColor = {brightness, brightness, brightness};
}

// The time left isn't restored when the hero steps away, so several short touches add up.
bool Item::dwell() {
    if (pickupTime_ > 0) pickupTime_ -= g_msPerFrame;
    return pickupTime_ <= 0;
}

void Item::handlePickUp(Hero& hero) {
    const bool isMagnetic = hero.traits.contains(Power::MAGNET);
    const double gap = lengthBetween(position(), hero.position()) - hero.radius;

    // The gap runs from the hero's rim to the item's centre. With a radius of 5 the item is taken
    // within 3 and pulled within 5; a magnet makes that 5 and 27.5.
    if (gap > (isMagnetic ? 1 : 0.6) * radius) {
        if (!isFalling && gap <= (isMagnetic ? 5.5 : 1) * radius) pullTowards(hero);
    } else if (dwell()) {
        const bool isWanted = hero.pickUpItem(*this);
        const bool hasCounter = name == ItemName::XP || name == ItemName::HEALTH || name == ItemName::SHIELD;
        if (isWanted && hasCounter && g_ui->transitionPool) {
            floatToUI(hero);
        } else {
            expire(false);
        }
    }
}

void Item::pullTowards(Hero& hero) {
    constexpr double TIME_BETWEEN_PULLS = 200;
    // Without a time stamp the first pull comes at once; later ones are spaced out, as an impulse
    // in each frame would pile up speed.
    if (magnetTimeStamp_ && g_game->time - *magnetTimeStamp_ <= TIME_BETWEEN_PULLS) return;
    magnetTimeStamp_ = g_game->time;
    const double strength = hero.invokeTrait(Power::MAGNET) ? 0.55 : 0.3;
    body()->applyLinearImpulse(vectorNormalizedSafe(hero.position() - position()) * strength);
}

void Item::floatToUI(const Hero& hero) {
    isSpent_ = true;
    canPickUp = false;
    removeBody();
    // The pool is laid out on the screen, so the world position is converted before the item moves
    // over.
    setPosition(g_camera->getScreenCoords(position()));
    g_ui->transitionPool->insert(*this);

    const auto arrive = [this] {
        // The hero may die during the flight, so he is looked up again here and not captured.
        if (Hero* collector = liveHero()) takeEffect(*collector);
        removeItem();
    };
    const auto [target, time] = flightOf(name, hero);
    tween({.time = time, .x = target.x, .y = target.y, .easing = Easing::IN_QUAD, .onComplete = arrive});
    // The fade ends 10 ms before the arrival: for a flight of 700 ms it runs from 620 to 690.
    tween({.time = 0.1 * time, .delay = 0.9 * time - 10, .alpha = 0});
}

void Item::takeEffect(Hero& hero) {
    if (name == ItemName::XP) addPower();
    if (name == ItemName::HEALTH) heal(hero);
    if (name == ItemName::SHIELD) giveShield(hero);
}

// A doubled orb shows its value twice.
void Item::addPower() {
    // The fraction is dropped before the doubling: 15 at a factor of 1.5 gives 22, and doubled 44,
    // not 45. Reward orbs are never multiplied.
    const int value = static_cast<int>(xp * g_xpPickUpX);
    const int multiplier = params_.reward ? 1 : Player::powerMultiplier;
    g_game->floatingXP->drawFloatingText(position(), value);
    if (multiplier > 1) g_game->floatingXP->drawFloatingText({x, y + 3}, value);
    g_player->addXP(value * multiplier);
}

void Item::takeDamage(Creature& attacker) {
    // The check of `isSpent_` keeps a second blow from releasing the orb and the wave again.
    if (!attacker.isHero() || !params_.destroyable || isSpent_) return;
    expire(true);
    AM->play(g_sounds->dullHit);
}

void Item::expire(bool byHero) {
    constexpr double CRUMBLING_DELAY = 100;
    isSpent_ = true;
    canPickUp = false;
    // Only an item struck by the hero stays in view, to crumble.
    isVisible = byHero;
    removeIfPresent(label_);

    if (byHero) {
        AM->playOnce("Sound/slimeDeath.mp3");
        if (sprite_) sprite_->play("destroy");
        // The timer belongs to the run because an item without a sprite is removed at once, below.
        // For the same reason it captures the position and the value, not the item.
        g_game->run.after(CRUMBLING_DELAY, [where = position(), value = xp] {
            if (value == 0 || !liveHero()) return;
            createXP(where, value).body()->applyLinearImpulse(Vec2{random(1, 10), random(1, 10)} * 0.05);
        });
    }
    if (const WaveEntry* wave = params_.spawnOnDestroy) {
        // Comes however the item expired: taken, struck, too old or fallen. Only the pointer is
        // kept, so the wave entry must outlive the delay.
        g_game->run.after(byHero ? CRUMBLING_DELAY : 1, [wave] {
            g_currentLevel->surprise = false;
            g_currentLevel->spawnWave(*wave);
        });
    }
    if (sprite_) {
        // Leaves time for the "destroy" sequence, which takes 700 ms for the cake.
        after(1000, [this] { removeItem(); });
    } else {
        removeItem();
    }
}

void Item::removeItem() {
    std::erase(g_game->itemsGroup, this);
    removeIfPresent(label_);
    remove();
}

void Item::pauseObj(bool paused) {
    if (!paused && sprite_) sprite_->play();
}

// The random part of the duration keeps orbs dropped together from vanishing together. `canFall`
// is off, so an orb that slips over the edge is nudged back unless it is too far out.
Item& createXP(Vec2 position, int xp, bool reward) {
    return createItem({.name = ItemName::XP,
                       .position = position,
                       .image = orbImage(xp),
                       .xp = xp,
                       .reward = reward,
                       .duration = (reward ? 17000.0 : 10000.0) + random(0, 3000),
                       .pulseInterval = 1500,
                       .canFall = false});
}

Item& createHealth(Vec2 position) {
    return createItem(
        {.name = ItemName::HEALTH, .position = position, .image = "Art/healthGlobe.png", .duration = 15000});
}

Item& createShield(Vec2 position) {
    return createItem({.name = ItemName::SHIELD,
                       .position = position,
                       .image = "Art/shieldItem.png",
                       .density = 2,
                       .duration = 19000,
                       .pulseInterval = 3000});
}

// The hero has to touch it for 550 ms in all to eat it. Striking it instead drops its 50 XP as an
// orb. Without a position it appears at the origin.
Item& createCake(const SpawnParams& params) {
    const SpriteDescriptor look{.name = "Art/cake.png",
                                .size = 16,
                                .frames = 6,
                                .sheetWidth = 48,
                                .sheetHeight = 32,
                                .sequenceData = {{"play", {1, 2, 3}, 300}, {"destroy", {4, 5, 6}, 700, ONCE}}};
    Item& cake = createItem({.name = ItemName::CAKE,
                             .position = params.position.value_or(Vec2{}),
                             .animation = look,
                             .label = "free cake!",
                             .xp = 50,
                             .density = 2,
                             .duration = 12000,
                             .pulseInterval = 4000,
                             .pickableTime = 600,
                             .pickupTime = 550,
                             .fade = false,
                             .destroyable = true,
                             .spawnOnDestroy = params.spawnOnDestroy});
    g_effects->play(EffectType::SPAWN, cake);
    return cake;
}

// Works in chunks of 5 points, and `minimumChunk` counts these too. The amount is rounded up, so
// 12 comes out as 15 in total; 0 gives no orbs. For 100 there are 20 chunks, `fewest` is 3 and
// `most` is 4; a divisor of 4 then gives a limit of 5 chunks, before the factor.
std::vector<int> splitPowerIntoOrbs(int amount, int minimumChunk, int chunkLimitFactor) {
    constexpr int CHUNK = 5;
    int chunksLeft = divideRoundingUp(amount, CHUNK);
    const int fewest = std::max(1, chunksLeft / 6);
    const int most = std::max(fewest + 1, std::min(11, divideRoundingUp(chunksLeft, 5)));
    const int chunkLimit = divideRoundingUp(chunksLeft, random(fewest, most)) * chunkLimitFactor;

    std::vector<int> orbs;
    while (chunksLeft > 0) {
        const int drawn = random(1, std::min(chunksLeft, chunkLimit + 1));
        // The minimum may lift a draw above the limit, but what is left has the last word, so the
        // final orb can be smaller than the minimum and the sum stays exact.
        const int chunks = std::min(std::max(drawn, minimumChunk), chunksLeft);
        orbs.push_back(chunks * CHUNK);
        chunksLeft -= chunks;
    }
    return orbs;
}

}  // namespace zelkor
