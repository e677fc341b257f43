// What the hero carries and picks up: the sword, the shield and the items on the pillar.

#include "arena/game.h"
#include "arena/treasureChest.h"
#include "combat/halo.h"
#include "combat/hero.h"
#include "interface/ui.h"
#include "profile/dailySacrifice.h"

namespace zelkor {

// Picks one of four sheets by sword and shield, then restores a fitting pose. The running sequence
// is read first, while the old sheet is still loaded, so that a move, whirlwind or rescue can
// carry on with it.
void Hero::loadLook() {
    const std::string pose = sprite->sequence();
    if (hasSword) {
        loadSprite(hasShield ? *params.shieldSprite : params.defaultSprite);
    } else {
        loadSprite(hasShield ? params.noSwordShieldSprite : params.noSwordSprite);
    }

    if (isAiming()) {
        setSequenceFacing("throw");
    } else if (state == State::MOVE || state == State::WHIRLWIND || state == State::EAGLE) {
        sprite->play(pose);
    } else {
        playPose("idle");
    }
}

void Hero::pickUpSword() {
    hasSword = true;
    // Must come before "swordUp" is played, since it starts a pose of its own and would replace
    // it.
    loadLook();
    sprite->play("swordUp");
    halo.powerUp();
    after(100, [this] { AM->playOnce(characterClass().voices.IWillBecomeZelkorVoice); });
}

void Hero::startWithSword() {
    hasSword = true;
    halo.isVisible = true;
    loadLook();
    sprite->setSequence("spawn");
}

void Hero::raiseSword() {
    setFacing({0, 1});
    sprite->play("hoistSword");
}

void Hero::looseSword() {
    hasSword = false;
    loadLook();
    // The order matters: the shadow goes to the back last and so ends up beneath the halo.
    halo.toBack();
    shadow->toBack();
}

void Hero::returnSword() {
    constexpr double CATCHING_TIME = 120;
    hasSword = true;
    halo.spike = 0.3;
    halo.rest();
    halo.toFront();
    loadLook();
    // A running hero is stopped and held for 120 ms while he catches it; one who is standing is
    // not held.
    if (isMoving()) {
        stop();
        hold(CATCHING_TIME);
    }
    sprite->play("hoistSword");
}

void Hero::loadShield(bool showOnHud) {
    hasShield = true;
    shieldHealth = maxShields;
    loadLook();
    if (showOnHud) showShields();
}

void Hero::showShields() {
    g_ui->showShields(hasShield ? shieldHealth : 0, hasShield ? maxShields : 0);
}

void Hero::takeShieldDamage(int damage) {
    Creature::takeShieldDamage(damage);
    if (hasShield) showShields();
}

void Hero::breakShield() {
    Creature::breakShield();
    if (!hasSword) loadLook();
    showShields();
}

// Answers false when he had no use for the item and took points for it instead. A true answer for
// a heart or a shield adds nothing to his health or shield here; that is left to the caller. The
// daily sacrifices hear of both items either way.
bool Hero::pickUpItem(Item& item) {
    constexpr int SPARE_SHIELD_SCORE = 400;
    AM->play(g_sounds->pickUpSound);
    switch (item.name) {
        case ItemName::HEALTH: g_dailySacrifices->processItemPickUp(item); return pickUpHeart();
        case ItemName::SHIELD:
            g_dailySacrifices->processItemPickUp(item);
            if (!hasShield || shieldHealth < maxShields) return true;
            g_game->awardScore(position(), SPARE_SHIELD_SCORE);
            return false;
        case ItemName::XP: halo.spike = 0.25; break;
        case ItemName::CAKE:
            if (item.canPickUp) getFisted();
            break;
        case ItemName::TREASURE_KEY:
            if (g_treasureChestInstance) pickUpTreasureKey();
            break;
        case ItemName::TREASURE_CHEST: break;
    }
    return true;
}

// Blood lust starts even at full health, when the heart itself turns into points. A second heart
// resets the end and does not add to it: with 2500 ms, hearts at 1000 and 2000 end it at 4500, not
// at 6000.
bool Hero::pickUpHeart() {
    constexpr int SPARE_HEART_SCORE = 150;
    if (invokeTrait(Power::BLOODLUST)) {
        bloodLustEndTimeStamp_ = g_game->time + params.bloodLustDuration;
        AM->play(g_sounds->bloodLust);
    }
    if (health < maxHealth) return true;
    g_game->awardScore(position(), SPARE_HEART_SCORE);
    return false;
}

}  // namespace zelkor
