/*
 * Builds the menu that stands between two runs and carries the player from the end of one to the
 * start of the next. The constructor nests mainRow_ in menuUI_ and menuUI_ in body_, so hiding one
 * hides all that is under it. After the message, or a short wait without one, start() slides the
 * row in, and 600 ms later becomeReady() sets ready_. The buttons and shortcuts that start a run
 * meet in destroy(), which uses ready_ up, so one menu starts one run at most.
 */
#include "interface/uiGameOverMenu.h"

#include <algorithm>
#include <utility>

#include "frame/ctrans.h"
#include "frame/sounds.h"
#include "frame/tweenChain.h"
#include "interface/dialog.h"
#include "interface/menuSounds.h"
#include "interface/ui.h"
#include "interface/uiBoostBar.h"
#include "interface/uiClassSelect.h"
#include "interface/uiGameOverLayout.h"
#include "interface/uiLevelSelect.h"
#include "interface/uiProgressBar.h"
#include "interface/uiRunResult.h"
#include "profile/dailySacrifice.h"
#include "profile/player.h"
#include "services/social.h"
#include "settings.h"

namespace zelkor {

using namespace gameOverLayout;

namespace {

// The highest levels reached from which the menu offers more than Continue and the classes.
constexpr int FULL_MENU_LEVEL = 11;

// From the middle of the main row.
constexpr double INNER_TILE = 95;
constexpr double OUTER_TILE = 170;

constexpr double HEADING_Y = 42;
// The row waits this far below its resting place until start() slides it up to y = 0.
constexpr double MAIN_ROW_DROP = 250;

bool wasEndless() {
    return g_game->mode == GameMode::ENDLESS;
}

void startMenuMusic() {
    AM->playStream(g_gameOverMusic, {.fadeIn = 200});
}

void announceEndlessMode() {
    g_dialog->show("Endless", "Endless game mode unlocked\nFight enless waves and survive as long as you can!",
                   {.big = true, .buttons = {{.image = "UI/buttonCheckmark.png"}}});
}

// The flag is a reference into g_ui->controls, and clearing it keeps the next enterFrame() from
// acting on the same press again.
void takePress(bool& isDown) {
    isDown = false;
    playMenuSound(g_sounds->click);
}

}  // namespace

// The groups are initialised in the order in which the class declares them, and it has to stay so:
// each is added to the one before. The level is kept at 1 or more.
GameOverMenu::GameOverMenu(bool won, bool showMessage)
    : continueLevel_(std::max(1, Player::calculateLevelStart(g_player->maxLevel))),
      body_(add<Group>()),
      menuUI_(body_.add<Group>()),
      mainRow_(menuUI_.add<Group>()) {
    addShade(body_, 90);  // or the results are lost among the pillar's stones
    addHeading(won);
    addResult(won);
    addMainRow();
    // menuUI_ joined body_ before the shade, the heading and the result did, so without this they
    // would lie over its buttons.
    menuUI_.toFront();
    fadeIn(won);

    if (showMessage) {
        playMessage(won);
    } else {
        startMenuMusic();
        after(200, [this] { start(); });
    }
}

// An endless run gets a title instead of a progress bar; progressBar_ then stays null, which
// becomeReady() checks.
void GameOverMenu::addHeading(bool won) {
    if (wasEndless()) {
        BMText& title = body_.add<BMText>("Endless Battle", g_headerFont);
        title.setTextColor(ENDLESSCOLOR);
        title.place(Anchor::CENTER, {CENTER_X, HEADING_Y});
        title.setScale(1.35);
        return;
    }
    progressBar_ = &createProgressBar(body_, won);
    progressBar_->setPosition({CENTER_X - progressBar_->realWidth() / 2, HEADING_Y});
}

// shareButton_ stays null when the result is not worth sharing or no button is made for it.
// enterFrame() then holds back none of the other pulses.
void GameOverMenu::addResult(bool won) {
    const RunResult result = RunResult::ofLastRun(won);
    const Vec2 sharePlace = showRunResult(body_, result);
    if (!result.isWorthSharing()) return;

    shareButton_ = createTweatButton(menuUI_, result.shareMessage(), gameLink(), &menuUI_, this);
    if (!shareButton_) return;
    shareButton_->setPosition(sharePlace);
    shareButton_->setScale(0.6);
    shareButton_->startPulse({.color = {230, 230, 255}});
}

void GameOverMenu::addMainRow() {
    const auto placeTile = [](Button& tile, double across) {
        tile.setPosition({CENTER_X + across, ROW_Y});
        tile.setScale(TILE_SCALE);
    };
    const bool hasEndless = g_player->maxLevel >= Player::ENDLESS_LEVEL;

    addContinueButton();
    if (hasEndless) addEndlessButton(INNER_TILE);
    // With the endless button at 95 from the middle, the class button stands at 170; without it,
    // it moves in to 95 and leaves no gap.
    placeTile(createUICharacterSelect(menuUI_, mainRow_), hasEndless ? OUTER_TILE : INNER_TILE);

    // Below this level boostMenu_ stays null, so its users have to check it, and the row has
    // nothing to the left of Continue.
    if (g_player->maxLevel >= FULL_MENU_LEVEL) {
        Button& daily = g_dailySacrifices->createGameOverUI(mainRow_, starter());
        placeTile(daily, -OUTER_TILE);
        placeTile(
            mainRow_.add<Button>("UI/buttonLevelSelect.png", ButtonOptions{.onRelease = [this] { openLevelSelect(); }}),
            -INNER_TILE);
        boostMenu_ = &createBoostMenu(mainRow_);
        rivalsOfShare_.insert(rivalsOfShare_.end(), {&daily, &boostMenu_->abilitiesLoadOutButton()});
    }
    mainRow_.y = MAIN_ROW_DROP;
}

void GameOverMenu::addContinueButton() {
    Button& button = addLevelButton(mainRow_, continueLevel_, [this] { destroy({continueLevel_}); });
    button.setPosition({CENTER_X, ROW_Y});
    // This condition is the opposite of the one in addEndlessButton(), so Continue and the endless
    // button do not pulse together.
    if (!wasEndless() && !g_player->nags.endless) button.startPulse({.color = {204, 255, 204}});
    rivalsOfShare_.push_back(&button);
}

void GameOverMenu::addEndlessButton(double across) {
    Button& button = mainRow_.add<Button>("UI/buttonEndless.png",
                                          ButtonOptions{.position = {CENTER_X + across, ROW_Y},
                                                        .onRelease = [this] { destroy({.mode = GameMode::ENDLESS}); }});
    button.setScale(TILE_SCALE);
    if (wasEndless() || g_player->nags.endless) button.startPulse({.color = {255, 204, 204}});
    rivalsOfShare_.push_back(&button);
}

void GameOverMenu::openLevelSelect() {
    mainRow_.isVisible = false;
    // The list goes into menuUI_ and not into the row, or it would be hidden along with it.
    menuUI_.add<LevelSelect>(starter(), [this] { mainRow_.isVisible = true; });
}

// Dialogs keep it, and they do not go with the menu.
std::function<void(RunStart)> GameOverMenu::starter() {
    return [menu = Ref(this)](RunStart next) {
        if (menu) menu->destroy(next);
    };
}

void GameOverMenu::fadeIn(bool won) {
    alpha = 0;
    // This fades the whole menu, message included; playMessage() fades body_ separately within it.
    tween({.time = won ? 1000.0 : 100.0, .delay = 10, .alpha = 1});
    if (!won) AM->playOnce("Sound/introQuiet.mp3");
}

void GameOverMenu::playMessage(bool won) {
    AM->stopStream({.fadeOut = 1500});
    // Just past the 1500 ms of the fade-out, so that the menu's music follows the old stream
    // instead of being caught in its end.
    after(1501, startMenuMusic);

    body_.isVisible = false;
    body_.alpha = 0;
    Node& message = addDeathMessage(*this, g_ui->deathMessages.draw(endingOfLastRun(won)));
    message.alpha = 0;
    // The message takes 100 + 3500 + 500 = 4100 ms and body_ another 800, which makes 4900. The
    // start() at 5100 therefore comes after both, and a change to one of these times has to keep
    // that order.
    tweenInTurn(message, {{.time = 100, .alpha = 1}, {.time = 500, .delay = 3500, .alpha = 0}}, [this] {
        body_.isVisible = true;
        body_.tween({.time = 800, .alpha = 1});
    });
    after(5100, [this] { start(); });
}

void GameOverMenu::start() {
    g_ui->gameOverMenu = this;
    // Set outright, so that the menu is fully shown from here on, whether or not a message came
    // first and however far its fades have got.
    body_.isVisible = true;
    body_.alpha = 1;
    timerStash["menuStart"] = after(600, [this] { becomeReady(); });
    // The slide ends 500 + 600 = 1100 ms from now. becomeReady() comes at 600 and sets y to 0
    // another 500 later, at the same 1100. A run can thus be started while the row still moves.
    mainRow_.tween({.time = 600, .delay = 500, .y = 0, .easing = Easing::OUT_CIRC});

    // The constructor has already read the flag to choose which button pulses, so it can be
    // cleared here, and the notice comes once. The boost dialog is left out when the notice is
    // shown.
    if (std::exchange(g_player->nags.endless, false)) {
        announceEndlessMode();
    } else if (boostMenu_) {
        boostMenu_->showBoostDialog();
    }
}

void GameOverMenu::becomeReady() {
    if (progressBar_) progressBar_->animate();
    ready_ = true;
    // The slide is over by then, unless something has stopped it.
    after(500, [this] { mainRow_.y = 0; });
}

void GameOverMenu::enterFrame() {
    for (Button* button : rivalsOfShare_) button->isPulseHeld = shareButton_ && shareButton_->isPulsing();
    if (boostMenu_ && g_player->newPowersMask == 0) boostMenu_->abilitiesLoadOutButton().endPulse();
    if (ready_ && isVisible && !g_ui->busy) takeShortcut();
}

// One press is taken per frame, start before the two boosts. A boost that is missing or disabled
// leaves its flag as it was.
void GameOverMenu::takeShortcut() {
    Controls& controls = g_ui->controls;
    const auto offersBoost = [this](int index) { return boostMenu_ && boostMenu_->boost(index).isEnabled(); };

    if (controls.startDown) {
        destroy({continueLevel_});
        // The menu has been removed if destroy() went through, but `controls` belongs to g_ui and
        // takePress() uses no member.
        takePress(controls.startDown);
    } else if (controls.aDown && offersBoost(0)) {
        boostMenu_->boost(0).buttonSelect();
        takePress(controls.aDown);
    } else if (controls.bDown && offersBoost(1)) {
        boostMenu_->boost(1).buttonSelect();
        takePress(controls.bDown);
    }
}

void GameOverMenu::showAgain() {
    isVisible = true;
    if (boostMenu_) boostMenu_->resetPowerLabel();
}

// The exchange makes a second call return at once, as when a button and a shortcut come together.
// Timers are cancelled because becomeReady() may have left one running. After remove() no member
// is used, and `next` is a copy of its own. The profile is saved last, with whatever the reset has
// changed in it.
void GameOverMenu::destroy(RunStart next) {
    if (!std::exchange(ready_, false)) return;

    g_ui->resetPowerLabel();
    AM->stopStream({.fadeOut = 1000});
    cancelAllTimers();
    // This lets go of the interface's focus and of its `gameOverMenu`.
    remove();
    g_game->reset(next);
    g_player->save();
}

void createGameOverMenu(bool won, bool showMessage) {
    // A flag left set by the run would keep enterFrame() from taking shortcuts.
    g_ui->busy = false;
    g_ui->currentFocus = &g_ui->parent()->add<GameOverMenu>(won, showMessage);
    g_ui->notchHidersToFront();
}

}  // namespace zelkor
