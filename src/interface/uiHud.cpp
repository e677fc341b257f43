// What the rest of the game asks the interface to show on the HUD.
#include <utility>

#include "combat/hero.h"
#include "frame/sounds.h"
#include "interface/hud.h"
#include "interface/powerButton.h"
#include "interface/powerLabel.h"
#include "interface/ui.h"
#include "interface/uiGameOverMenu.h"
#include "interface/uiPauseScreen.h"
#include "platform/display/stage.h"
#include "profile/player.h"

namespace zelkor {

// The exchange uses the pause's flag up on either kind of call. A call to show then only turns the
// stick on, with no sound or slide; a call to hide goes on as usual.
void UI::showUI(bool visible) {
    if (std::exchange(isShownForPause_, false) && visible) {
        // The pause shows it already, where it rests.
        hud_.stick.on = true;
        return;
    }
    // A repeated call ends here, so the sound is not played again for a HUD that is already as
    // asked.
    if (visible == isVisible) return;
    isVisible = visible;
    AM->play(g_sounds->whooshUI);
    hud_.stick.slideIn();
}

void UI::showAttackUI(bool visible) {
    if (visible) AM->play(g_sounds->whooshUI);
    hud_.showEdges(visible);
}

void UI::showHearts(int health, int maxHealth, bool animate) {
    hud_.hearts.show(health, maxHealth, animate);
    hud_.fitMeters();
}

void UI::showShields(int points, int maxPoints, bool animate) {
    hud_.shields.show(points, maxPoints, animate);
    hud_.fitMeters();
}

// Both meters are filled to the profile's maximum, whatever the hero has left. Shields are shown
// over the game-over menu, or when there is a hero with some shield left; otherwise their meter is
// not touched, and g_hero may be null.
void UI::showFullMeters(bool animate) {
    showHearts(g_player->getMaxHealth(), g_player->getMaxHealth(), animate);
    const bool showsShields = gameOverMenu || (g_hero && g_hero->shieldHealth > 0);
    if (showsShields) showShields(g_player->getMaxShields(), g_player->getMaxShields(), animate);
}

// The power columns are left empty here; items return to them through addItem().
void UI::showRebuild() {
    loadAttackButton();
    loadMoveStick();
    hud_.powers.clear();
    showFullMeters(true);
}

void UI::createBossHealth(std::string_view bossName, int health) {
    // The old bar may still be waiting out the 600 ms of removeBossHealth(), and two must not
    // stand together.
    removeIfPresent(hud_.bossHealth);
    hud_.bossHealth = &hud_.bottom.add<BossHealthBar>(bossName, health);
}

void UI::showBossHealth(int health) {
    if (hud_.bossHealth) hud_.bossHealth->show(health);
}

void UI::removeBossHealth() {
    // The timer is set on the bar and not on the interface, as its callback holds a plain pointer
    // to the bar.
    if (BossHealthBar* bar = hud_.bossHealth) bar->after(600, [bar] { bar->remove(); });
}

void UI::resetPowerLabel() {
    removeIfPresent(powerLabel);
    powerLabel = &createPowerLabel(hud_.top, g_player->xp);
    // When the pause screen serves the game-over menu, the label is centred on that panel, which
    // stands off the content's centre by half its side strip less 20. During a run it keeps to the
    // middle of the screen.
    const double middle = gameOverMenu && pauseMenu ? pauseMenu->center().x - 5 : screen().contentCenter().x - 2;
    powerLabel->place(Anchor::TOP_CENTER, {middle, hud_.layout.top() - 1});
}

void UI::setXP(std::optional<int> value) {
    if (powerLabel) powerLabel->setValue(value);
}

// Without a label this gives the top centre, within a unit or two of where resetPowerLabel() would
// put one.
Vec2 UI::powerLabelPosition() const {
    return powerLabel ? powerLabel->position() : Vec2{screen().contentCenter().x, hud_.layout.top()};
}

Vec2 UI::heartPosition(int slot) const {
    return hud_.hearts.getMaxPos(slot);
}

Vec2 UI::shieldPosition(int slot) const {
    return hud_.shields.getMaxPos(slot);
}

void UI::setLevel(int level) {
    hud_.readouts.setLevel(level);
}

void UI::updateScore() {
    hud_.readouts.updateScore();
}

Node& UI::addBoost(int frame) {
    return hud_.readouts.addBoost(frame);
}

void UI::addItem(PowerItem& item, bool startCharging) {
    hud_.powers.addItem(item, startCharging);
}

// Abilities and traits both go by slot numbers, so the type has to be passed along to tell them
// apart.
void UI::removeAbility(int slot) {
    hud_.powers.remove(PowerType::ABILITY, slot);
}

void UI::removeTrait(int slot) {
    hud_.powers.remove(PowerType::TRAIT, slot);
}

// A trait that has no icon in the columns is passed over.
void UI::flashTrait(Power trait) {
    if (PowerButton* icon = hud_.powers.find(trait)) icon->flash();
}

void UI::loadAttackButton() {
    hud_.attackButton.loadFace();
}

void UI::loadMoveStick() {
    hud_.stick.loadKnob();
}

// The pause screen calls this after it has flipped the player's tabletUIBottom.
void UI::layOut() {
    hud_.layOut();
}

void UI::notchHidersToFront() {
    raiseNotchCovers();
}

PowerColumns& UI::powers() const {
    return hud_.powers;
}

MoveStick& UI::moveStick() const {
    return hud_.stick;
}

Button& UI::pauseButton() const {
    return hud_.pauseButton;
}

Button& UI::attackButton() const {
    return hud_.attackButton;
}

}  // namespace zelkor
