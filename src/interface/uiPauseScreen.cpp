/*
 * Runs the panel that holds either the abilities or the settings, both for a paused run and over
 * the game-over menu. Each opening starts on the abilities, and switching goes through
 * closeScreens(), so that the two are not open together. It does not pause the game itself:
 * UI::forcePause() does so before it calls show(). Closing only shrinks and hides the panel, which
 * is kept for the next time.
 */
#include "interface/uiPauseScreen.h"

#include "arena/game.h"
#include "combat/hero.h"
#include "frame/flashText.h"
#include "interface/dialog.h"
#include "interface/ui.h"
#include "interface/uiAbilityScreen.h"
#include "interface/uiGameOverMenu.h"
#include "interface/uiSettingsScreen.h"
#include "platform/display/stage.h"
#include "profile/player.h"

namespace zelkor {
namespace {

constexpr double SCALING_TIME = 100;
constexpr double CLOSED_SCALE = 0.0001;
constexpr double TABLET_SWITCH_SCALE = 0.6;

}  // namespace

PauseScreen::PauseScreen() : sideStrip_(add<Group>()), background_(addPanelBackground(*this, "UI/pauseMenuBG.png")) {
    constexpr double STRIP_OVERLAP = 5;
    // Below the panel's top edge, so that the strip's corner keeps clear of the HUD's daily bar above it.
    constexpr double STRIP_DROP = 8;
    constexpr double SHIFT_LEFT = 20;  // of the whole panel, from the content's centre
    constexpr double BUTTON_SPREAD = 33;
    constexpr double BUTTON_SCALE = 0.9;
    constexpr double TABLET_LETTERBOX = 20;

    const Image& strip = addPanelBackground(sideStrip_, "UI/pauseMenuBGSide.png");
    const Box frame = background_.localBounds();
    // Positions are centres, so the strip's right edge comes to lie 5 inside the panel's left
    // edge, and its top 8 below the panel's top.
    sideStrip_.setPosition(
        {frame.left + STRIP_OVERLAP - strip.width() / 2, frame.top + STRIP_DROP + strip.height() / 2});

    toggle_ = &sideStrip_.add<Button>(ButtonFrame::TO_SETTINGS, ButtonOptions{.position = {0, -BUTTON_SPREAD},
                                                                              .onRelease = [this] { toggleScreen(); }});
    Button& restart = sideStrip_.add<Button>(
        ButtonFrame::RESTART, ButtonOptions{.position = {0, BUTTON_SPREAD}, .onRelease = [this] { askToRestart(); }});
    for (Button* button : {toggle_, &restart}) button->setScale(BUTTON_SCALE);

    // The panel's lower edge rests on the bottom of the content. Half the strip's width is added
    // because the strip sticks out on the left. The position must be set before addTabletSwitch(),
    // which reads it through center().
    setPosition({screen().contentCenter().x - SHIFT_LEFT + strip.width() / 2, screen().contentSize.y - frame.bottom});
    // The top bound is negative where the screen is taller than the content: at -30 the switch is
    // added, at -10 it is not.
    if (screen().bounds.top <= -TABLET_LETTERBOX) addTabletSwitch();
    isVisible = false;
}

void PauseScreen::show(bool visible) {
    g_flashText->stop();
    if (visible) {
        open();
    } else {
        close();
    }
}

void PauseScreen::open() {
    g_player->logEvent("PAUSE");
    g_ui->currentFocus = this;
    sideStrip_.isVisible = !g_ui->gameOverMenu;
    // The abilities are open already, so only the focus and the strip are brought up to date.
    // close() clears this pointer at once, so a panel that is still shrinking goes on and opens
    // anew.
    if (abilityScreen_) return;

    isVisible = true;
    setScale(CLOSED_SCALE);
    // A closing tween that is still running would hide the reopened panel when it completes.
    scaling_.cancel();
    scaling_ = tween({.time = SCALING_TIME, .scale = 1, .easing = Easing::OUT_EXPO});
    openAbilities();
}

void PauseScreen::close() {
    closeScreens();
    // Something else may have taken the focus meanwhile, and it must not lose it here.
    if (g_ui->currentFocus == this) g_ui->currentFocus = nullptr;
    scaling_.cancel();
    scaling_ = tween({.time = SCALING_TIME, .scale = CLOSED_SCALE, .easing = Easing::IN_EXPO, .onComplete = [this] {
                          isVisible = false;
                      }});
}

void PauseScreen::closeScreens() {
    g_flashText->stop();
    if (abilityScreen_) abilityScreen_->close();
    // open(), toggleScreen() and getState() take a pointer that is not null to mean that the
    // abilities are open.
    abilityScreen_ = nullptr;
    removeIfPresent(settingsScreen_);
}

void PauseScreen::toggleScreen() {
    if (abilityScreen_) {
        openSettings();
    } else {
        openAbilities();
    }
}

void PauseScreen::openAbilities() {
    closeScreens();
    // The button shows the screen that it leads to, not the one that is open.
    toggle_->setDefault(ButtonFrame::TO_SETTINGS);
    abilityScreen_ = &createAbilityScreen(*this);
}

void PauseScreen::openSettings() {
    closeScreens();
    toggle_->setDefault(ButtonFrame::TO_ABILITIES);
    settingsScreen_ = &createSettingsScreen(*this);
}

// The order matters: a dialog over an open screen gives BUSY, so unequip() does nothing until it
// is closed.
PauseScreen::State PauseScreen::getState() const {
    if (!isVisible) return State::HIDDEN;
    if (g_dialog->isShowing()) return State::BUSY;
    if (abilityScreen_) return State::ABILITIES;
    return settingsScreen_ ? State::SETTINGS : State::NONE;
}

// Only the background holds on to the pause: a tap on the side strip, beside its buttons, resumes as one beside the
// panel does.
bool PauseScreen::looseFocus(const TouchEvent& touch) {
    const Box frame = background_.contentBounds();
    const Vec2 point = touch.position;
    const bool isInside =
        point.x > frame.left && point.x < frame.right && point.y > frame.top && point.y < frame.bottom;
    // A panel that is hidden, or open with neither a paused game nor a game-over menu behind it,
    // lets go wherever the tap falls.
    const bool isOpen = isVisible && (g_game->isPaused() || g_ui->gameOverMenu);
    return !(isOpen && isInside);
}

void PauseScreen::unequip(Power power) {
    if (getState() == State::ABILITIES) abilityScreen_->unequip(power);
}

void PauseScreen::dismiss() {
    if (g_hero) g_hero->stop();
    g_dialog->close();
    g_ui->forceClosePause();
    // forceClosePause() has begun the closing tween, and this takes the panel away without waiting
    // for it. The game is not resumed here; askToRestart() goes on to abandon the run.
    isVisible = false;
}

void PauseScreen::askToRestart() {
    const auto restart = [this] {
        dismiss();
        g_game->abandonRun();
    };
    g_dialog->show("Restart?", "Are you sure you want to restart?", {.buttons = checkOrCross(restart)});
}

void PauseScreen::addTabletSwitch() {
    const auto flip = [this] {
        g_player->tabletUIBottom = !g_player->tabletUIBottom;
        // The HUD is laid out after the flip, as is the switch, which reads the same flag to find
        // its new place.
        g_ui->layOut();
        placeTabletSwitch();
    };
    tabletSwitch_ = &add<Button>(ButtonFrame::HUD_POSITION, ButtonOptions{.onRelease = flip});
    placeTabletSwitch();
}

// It stands where the controls would go, and points that way.
void PauseScreen::placeTabletSwitch() {
    constexpr double MARGIN = 22;

    const Box& edges = screen().bounds;
    const bool isAtTop = g_player->tabletUIBottom;
    const double height = isAtTop ? edges.top + 3 * MARGIN : edges.bottom - MARGIN;
    // The switch is a child of the panel, so the panel's centre is taken off to turn a place on
    // the screen into one within the panel.
    tabletSwitch_->setPosition(Vec2{edges.right - MARGIN, height} - center());
    // The negative vertical scale turns the picture upside down when the switch stands at the
    // bottom.
    tabletSwitch_->setScale(TABLET_SWITCH_SCALE, isAtTop ? TABLET_SWITCH_SCALE : -TABLET_SWITCH_SCALE);
    g_player->save();
}

PauseScreen& createPauseScreen(Group& parent) {
    return parent.add<PauseScreen>();
}

}  // namespace zelkor
