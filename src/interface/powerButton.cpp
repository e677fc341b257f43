/*
 * Stacks the layers of a power's button and runs an ability's cooldown. A press asks the hero to
 * use the ability, and only a success starts the recharge, which disables the button and notes the
 * moment of readiness on the game clock. `enterFrame` must keep running for that moment to be
 * noticed; the button is then enabled again and flashes. The shrinking overlay only pictures the
 * wait and decides nothing. A trait shares most layers, but has no overlay and refuses to fire.
 */
#include "interface/powerButton.h"

#include "arena/game.h"
#include "combat/hero.h"
#include "frame/text.h"
#include "frame/tweenChain.h"
#include "interface/ui.h"
#include "interface/uiPauseScreen.h"
#include "profile/player.h"
#include "settings.h"

namespace zelkor {
namespace {

constexpr double FULL_OVERLAY_SCALE = 1.6;
constexpr int FIRST_ABILITY_LEVEL = 6;

bool needsAbilityTutorial() {
    return g_player->currentLevel == FIRST_ABILITY_LEVEL && g_player->maxLevel < 11;
}

}  // namespace

PowerButton::PowerButton(const PowerItem& power, bool startCharging)
    : Button(power.imageIndex,
             {.isSilent = true, .onPress = [this] { fireAbilityButton(); }, .onRelease = [this] { onReleased(); }}),
      item(power) {
    if (isAbility()) {
        addCooldownOverlay();
        if (!startCharging && needsAbilityTutorial()) addTutorialArrow();
    } else {
        bEnable = false;
        setScale(TRAIT_SCALE);
    }
    addRemoveIcon();
    flash_ = &add<Image>("UI/abilityButtonRecharged.png");
    flash_->alpha = 0;
    levelPoints_ = &add<Group>();
    addPowerLevel();

    // Without a hero the button starts out ready, even if charging was asked for.
    if (startCharging && g_hero) {
        recharge();
        // The game clock is standing still, and so must the overlay.
        if (g_game->isPaused()) cooldown_.pause();
    } else {
        flashTo(0.7, 200, 800);
    }
}

void PowerButton::addCooldownOverlay() {
    Group& masked = add<Group>();
    masked.setMask("UI/abilityUsageMask.png", {0.5, 0.5});
    overlay_ = &masked.add<Image>("UI/abilityUsage.png");
    overlay_->place(Anchor::BOTTOM_CENTER, {0, BUTTON_SIZE / 2});
    overlay_->setScale(1.8, FULL_OVERLAY_SCALE);
    overlay_->isVisible = false;
}

// In the top corner that faces the middle of the screen.
void PowerButton::addRemoveIcon() {
    constexpr double HALF = BUTTON_SIZE / 2;
    removeIcon_ = &newButtonImage(*this, ButtonFrame::CROSS);
    removeIcon_->setScale(0.5, 0.55);
    removeIcon_->place(isAbility() ? Anchor::TOP_LEFT : Anchor::TOP_RIGHT, {isAbility() ? -HALF : HALF, -HALF});
    removeIcon_->isVisible = false;
}

void PowerButton::addPowerLevel() {
    constexpr double SPACING = 6;
    // This can run again on a finished button, so the old dots have to go first.
    levelPoints_->removeChildren();
    for (int i = 0; i < item.upgrade; ++i) {
        Image& dot = levelPoints_->add<Image>("UI/levelPoint.png");
        dot.filter = Filter::LINEAR;
        dot.setScale(0.45);
        // Centres the row on the button: 3 upgrades give x = -6, 0 and 6, and 2 give -3 and 3.
        dot.setPosition({(i - (item.upgrade - 1) / 2.0) * SPACING, 20});
        dot.alpha = 0.4;
    }
}

void PowerButton::addTutorialArrow() {
    arrow = &addYellowArrow(*this, {.position = {-0.8 * BUTTON_SIZE, 0}, .rotation = 90});
    arrow->isVisible = false;
    arrow->after(10000, [this] { showArrowOnceEnemiesCome(); });
}

// Looks again every 500 ms until an enemy is alive during play, then shows the arrow 250 ms later.
// Without a live hero the search ends and the arrow stays hidden.
void PowerButton::showArrowOnceEnemiesCome() {
    if (!liveHero()) return;
    if (g_game->liveEnemies > 0 && g_game->state == GameState::PLAY) {
        arrow->after(250, [this] { arrow->isVisible = true; });
    } else {
        arrow->after(500, [this] { showArrowOnceEnemiesCome(); });
    }
}

void PowerButton::offerRemoval(bool on) {
    removeIcon_->isVisible = on;
    ignoreFocus = on;
}

void PowerButton::onReleased() {
    if (g_ui->pauseMenu) g_ui->pauseMenu->unequip(item.name);
}

void PowerButton::fireAbilityButton() {
    Hero* hero = liveHero();
    if (!hero || g_ui->busy || g_game->isPaused() || !bEnable) return;
    // `useAbility` comes last because it acts as well as answers. If it refuses, no cooldown
    // starts and the tutorial arrow stays.
    if (!hero->hasSword || !hero->useAbility(item.name)) return;
    removeIfPresent(arrow);
    recharge();
    if (g_player->hasEnergyBoost()) showBolt();
}

void PowerButton::showBolt() {
    bolt_ = &add<Image>("Art/energy.png");
    bolt_->setPosition(Vec2{0.3, -0.3} * BUTTON_SIZE);
}

void PowerButton::recharge() {
    const double chargeTime = g_player->getItemCooldown(item.name) * g_cooldownX;
    // The overlay's tween below gets the same duration, so picture and readiness agree as long as
    // both stand still in a pause.
    readyTime_ = g_game->time + chargeTime;
    bEnable = false;
    if (liveHero()) setColor({200, 200, 200});
    removeIcon_->isVisible = false;
    overlay_->isVisible = true;
    overlay_->yScale = FULL_OVERLAY_SCALE;
    cooldown_ = overlay_->tween({.time = chargeTime, .yScale = 0.1});
}

void PowerButton::enterFrame() {
    if (readyTime_ && g_game->time > *readyTime_) rechargeComplete();
}

void PowerButton::rechargeComplete() {
    readyTime_.reset();
    // The game clock has decided, so the tween is cut off even if it has not reached its end.
    cooldown_.cancel();
    overlay_->isVisible = false;
    removeIfPresent(bolt_);
    bEnable = true;
    setColor(WHITECOLOR);
    flash();
}

void PowerButton::flash() {
    flashTo(0.8, 300, 400);
}

void PowerButton::flashTo(double peak, double holdTime, double fadeTime) {
    // An earlier flash would otherwise go on changing the same alpha.
    flash_->cancelTweens();
    // For `flash` this means 100 ms up to 0.8, 300 ms of holding and 400 ms of fading, 800 ms in
    // all.
    tweenInTurn(*flash_, {{.time = 100, .alpha = peak}, {.time = fadeTime, .delay = holdTime, .alpha = 0}});
}

}  // namespace zelkor
