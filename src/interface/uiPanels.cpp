// The interface's pauses and cut-scenes, and the panels that it opens over the game.
#include <utility>

#include "arena/game.h"
#include "combat/hero.h"
#include "interface/hud.h"
#include "interface/playInput.h"
#include "interface/ui.h"
#include "interface/uiGameOverMenu.h"
#include "interface/uiGrowInPower.h"
#include "interface/uiPauseScreen.h"

namespace zelkor {
namespace {

// Whether a finger could find it: a node that its parent hides is hidden too.
bool isInSight(const Node& node) {
    for (const Node* shown = &node; shown; shown = shown->parent()) {
        if (!shown->isShown()) return false;
    }
    return true;
}

}  // namespace

bool UI::isMenuON() const {
    return currentFocus != nullptr;
}

void UI::pause(bool /*on*/) {
    hud_.stick.reset();
    input_->clearDirection();
}

void UI::pauseForCutScene(bool on) {
    pause(on);
    // The popup needs the flag until it has paused the game, whatever other scene ends meanwhile.
    const bool isPopupOnItsWay = comingGrowInPower_.isPending() || (growInPower_ && !g_game->isPaused());
    busy = on || isPopupOnItsWay;
    if (g_hero) g_hero->stop();
}

void UI::stopForPopup() {
    if (!liveHero()) return;
    g_hero->stop();
    input_->clearDirection();
}

Callback UI::pauseForDevicePopup() {
    if (g_game->state != GameState::PLAY || busy) return [] {};
    g_game->pause(true);
    return [ui = Ref(this)] {
        if (ui && !ui->isGrowingInPower()) g_game->pause(false);
    };
}

bool UI::canPause() const {
    const bool isHeroLost = g_hero && (g_hero->isDead || g_hero->isFalling);
    return !busy && g_game->state == GameState::PLAY && !isHeroLost;
}

bool UI::isPausedByPanel() const {
    return g_game->isPaused() && pauseMenu && currentFocus == pauseMenu.get();
}

void UI::forcePause() {
    input_->clearDirection();
    const bool resumes = isPausedByPanel() && !busy;
    if (!resumes && !canPause()) return;

    removeIfPresent(hud_.pauseButton.arrow);
    g_game->pause(!resumes);
    if (resumes) {
        forceClosePause();
    } else {
        showForPause();
        hud_.pulsePauseButton(true);
        raisePauseMenu().show(true);
    }
}

void UI::pauseForBackground() {
    isPauseForBackgroundDue_ = true;
    takePauseForBackground();
}

void UI::cancelPauseForBackground() {
    isPauseForBackgroundDue_ = false;
}

// Tried every frame while it is due. A pause by the panel meanwhile, the player's own, serves as well. It waits for
// the HUD to come in wholly, for it would hold the HUD where it stands, off the screen at first.
void UI::takePauseForBackground() {
    if (isPausedByPanel()) {
        isPauseForBackgroundDue_ = false;
        return;
    }
    const Button& button = hud_.pauseButton;
    if (!canPause() || !button.takesPress() || !isInSight(button) || !hud_.hasComeIn()) return;
    isPauseForBackgroundDue_ = false;
    forcePause();
}

// The player's own pause may come while the HUD slides in, which it would hold off the screen, or before the hero has
// his sword, or has even come, when the HUD is not shown yet.
void UI::showForPause() {
    if (!isVisible) isVisible = isShownForPause_ = true;
    hud_.showForPause();
}

void UI::forceClosePause() {
    if (pauseMenu) pauseMenu->show(false);
    hud_.pulsePauseButton(false);
    hud_.endPause();
    if (std::exchange(isShownForPause_, false)) isVisible = false;
}

PauseScreen& UI::raisePauseMenu() {
    if (!pauseMenu) {
        pauseMenu = &createPauseScreen(*parent());
        hud_.pauseButton.otherParent = hud_.backButton.otherParent = pauseMenu.get();
    }
    pauseMenu->toFront();
    return *pauseMenu;
}

void UI::showAbilitiesScreen(bool visible) {
    if (!visible && !pauseMenu) return;
    isVisible = hud_.backButton.isVisible = visible;
    hud_.readouts.isVisible = hud_.pauseButton.isVisible = !visible;
    if (visible) {
        // A run that ended before the hero took up the sword has left them hidden, and the way back with them.
        if (!hud_.top.isVisible) hud_.showEdges(true);
        resetPowerLabel();
        raisePauseMenu().show(true);
        showFullMeters(false);
        return;
    }
    pauseMenu->show(false);
    hud_.shields.isVisible = false;
    hud_.fitMeters();
    currentFocus = gameOverMenu.get();
    if (gameOverMenu) gameOverMenu->after(100, [this] { gameOverMenu->showAgain(); });
}

void UI::dismissFocusedPanel() {
    if (currentFocus != pauseMenu.get()) {
        currentFocus = nullptr;
    } else if (gameOverMenu) {
        showAbilitiesScreen(false);
    } else {
        forcePause();
    }
}

void UI::showGrowInPower(double delay, int powerGained, PowerItem& first, PowerItem* second) {
    closeGrowInPower();
    comingGrowInPower_ = after(
        delay, [this, powerGained, &first, second] { growInPower_ = &createGrowInPower(powerGained, first, second); });
}

void UI::closeGrowInPower() {
    comingGrowInPower_.cancel();
    if (!growInPower_) return;
    growInPower_->remove();
    g_game->pause(false);
}

}  // namespace zelkor
