// The interface's life from run to run, and the way in for touches and keys.
#include "interface/ui.h"

#include "arena/game.h"
#include "arena/level.h"
#include "combat/hero.h"
#include "frame/clock.h"
#include "frame/flashText.h"
#include "interface/dialog.h"
#include "interface/hud.h"
#include "interface/playInput.h"
#include "interface/uiGameOverMenu.h"
#include "interface/uiPauseScreen.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/native/system.h"
#include "profile/player.h"

namespace zelkor {

Ref<UI> g_ui;

namespace {

// A swipe from the top or the bottom edge asks for the system's bars on purpose.
bool beginsClearOfSystemBars(const TouchEvent& event) {
    constexpr double MARGIN = 20;
    const double y = event.position.y;
    // On a screen 320 high, a touch counts if it begins between 20 and 300, both excluded.
    return event.phase == TouchPhase::BEGAN && y > MARGIN && y < screen().contentSize.y - MARGIN;
}

bool maySkipIntro() {
    return g_time > 2000 && g_time < 10000 && g_player->sessions > 1;
}

}  // namespace

UI& createUI(Group& parent) {
    g_stage->add<Dialog>();
    return parent.add<UI>();
}

// The HUD and the input are built before `g_ui` points here, so their constructors cannot reach
// this object through it. `hud_` must stay declared before `input_`, which takes it.
UI::UI() : hud_(add<Hud>()), input_(std::make_unique<PlayInput>(hud_, controls)) {
    g_ui = this;
    isVisible = false;
    resetPowerLabel();
    g_input->orientationChanges.listen(*this, [this](Orientation) { layOut(); });
}

// Defined here, where `PlayInput` is a complete type, as the `unique_ptr` needs that to delete it.
UI::~UI() = default;

void UI::reset() {
    closeGrowInPower();
    removeBossHealth();
    resetPowerLabel();
    removeIfPresent(transitionPool);
    // A fresh group for the new run; what was still flying in the old one goes with it.
    transitionPool = &add<Group>();
    currentFocus = nullptr;
    busy = false;
    // A pause that was still waiting in the last run must not strike in this one.
    isPauseForBackgroundDue_ = false;

    hud_.attackButton.resetCooldown();
    hud_.powers.clear();
    // Comes after the clearing, so just the two empty groups move back to their edges.
    hud_.powers.enablePowersRemoval(false);
    hud_.readouts.reset();
    layOut();
}

void UI::gameOver(bool won, bool showMessage) {
    g_dialog->close();
    // Whatever may lie open is closed before the game-over menu is made.
    forceClosePause();
    closeGrowInPower();
    g_flashText->stop();
    hud_.readouts.removeBoosts();
    removeIfPresent(transitionPool);

    createGameOverMenu(won, showMessage);
    isVisible = false;
    g_player->logEvent("DEAD");
    if (!showMessage && g_hero) {
        g_hero->unspawn();
        // `unspawn` needs the pointer, so it is emptied afterwards; later checks of `g_hero` then
        // find no hero.
        g_hero = nullptr;
    }
    g_game->silenceObjects();
}

void UI::enterFrame() {
    if (gameOverMenu) gameOverMenu->enterFrame();
    g_dialog->enterFrame();
    // In a pause only play input and the HUD's own step rest; the menu, the dialog and the stick's
    // fading go on.
    if (!g_game->isPaused()) {
        input_->enterFrame();
        hud_.enterFrame();
    }
    if (isPauseForBackgroundDue_) takePauseForBackground();
    hud_.stick.fade();
    hud_.addFirstLaunchHints();
}

void UI::touchScreen(const TouchEvent& event) {
    if (beginsClearOfSystemBars(event)) renewImmersiveMode();
    if (currentFocus) {
        // The panel sees each phase of the touch, but it is dismissed only when the finger lifts.
        if (currentFocus->looseFocus(event) && event.phase == TouchPhase::ENDED) dismissFocusedPanel();
    } else if (!pauseMenu || !pauseMenu->isVisible) {
        hud_.stick.touchScreen(event, hud_.pauseButton.y + 60);
    }
    if (!currentFocus && maySkipIntro()) g_currentLevel->skipIntro();
}

bool UI::keyEvent(const KeyEvent& event) {
    const std::string& key = event.keyName;
    const bool isDown = event.phase == KeyPhase::DOWN;
    // Answering false declines the key, which leaves the volume to the system.
    if (isDown && (key == "volumeUp" || key == "volumeDown")) return false;

    // Each key event that gets this far rewrites the flag, so any other key, or the release of
    // this one, clears it.
    controls.startDown = isDown && (key == "p" || key == "buttonStart");
    if (controls.startDown) {
        // Under a game-over menu the flag is still set, but no pause is forced.
        if (!gameOverMenu) forcePause();
        return true;
    }
    // The back key acts on release, and not if the press was cancelled. When `handleBackKey`
    // declines, the event goes on to play input and still counts as handled.
    if (key == "back" && !isDown && !event.cancelled && handleBackKey()) return true;
    input_->keyEvent(event);
    return true;
}

// In a pause panel or after the end of a run, back asks whether to quit; in visible, unfocused
// play it pauses. In other cases it does nothing and answers false.
bool UI::handleBackKey() {
    if (busy) return false;
    if (isPausedByPanel() || g_game->isGameOver()) {
        askToQuit();
        return true;
    }
    if (currentFocus || g_game->state != GameState::PLAY || !isVisible) return false;
    forcePause();
    return true;
}

void UI::askToQuit() {
    constexpr int YES = 1;
    constexpr int NO = 2;
    g_system->showAlert(
        *this, "Exit?", "Quit Zelkor?", {"Yes", "No"},
        [](int answer) {
            if (answer != YES) return;
            g_player->logEvent("MENU_QUIT");
            g_system->requestExit();
        },
        NO);
}

void UI::pollMoveStick() {
    hud_.stick.poll();
}

void UI::stopMoveStick() {
    hud_.stick.stopMoveStick();
}

}  // namespace zelkor
