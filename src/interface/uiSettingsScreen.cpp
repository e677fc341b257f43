/*
 * Builds the settings face of the pause panel and carries out what its buttons do. The screen is
 * laid out from top to bottom, with rowY_ moving down after each row, so optional rows leave no
 * gap when they are absent. A switch pairs a function that changes a setting with one that words
 * its state, and the caption is worded anew after each press. Resetting the player passes through
 * a dialog and then a system alert before anything is lost.
 */
#include "interface/uiSettingsScreen.h"

#include <fmt/core.h>

#include "arena/game.h"
#include "combat/hero.h"
#include "core.h"
#include "frame/audioManager.h"
#include "interface/dialog.h"
#include "interface/moveStick.h"
#include "interface/ui.h"
#include "interface/uiPauseScreen.h"
#include "platform/native/system.h"
#include "profile/player.h"
#include "services/gameNetworks.h"
#include "settings.h"

namespace zelkor {
namespace {

constexpr auto CREDITS =
    "The game, its pictures, sounds and music were made by the Zelkor developers.\n\n"
    "Thanks to the authors of the free libraries it runs on, and to you for playing.\n\n"
    "No slime was asked for its consent.";

std::string onOff(bool on) {
    return on ? "ON" : "OFF";
}

// BOTH reads as TWO on the button; the other two modes share the wording of the plain switches.
std::string notchHiderMode() {
    return g_player->notchHider == NotchHider::BOTH ? "TWO" : onOff(g_player->notchHider == NotchHider::ON);
}

void switchSound() {
    g_sound = !g_sound;
    g_player->save();
}

void switchMusic() {
    // The stream is stopped while the flag still tells that music was on, and a song is started
    // after the flag has been turned on. Between them the two tests see the old and the new value.
    if (g_music) AM->stopStream();
    g_music = !g_music;
    if (g_music) g_game->playNextSong();
    g_player->save();
}

// The next save stores and logs it, so that trying both ways counts as one choice.
void switchJoystick() {
    g_player->fixedJoystick = !g_player->fixedJoystick;
    g_player->logJoystick = true;
    MoveStick& stick = g_ui->moveStick();
    stick.on = g_player->fixedJoystick;
    // The stick on the HUD is changed along with the profile, so the choice shows at once.
    stick.alpha = stick.on ? 1 : 0;
}

void cycleNotchHider() {
    NotchHider& mode = g_player->notchHider;
    switch (mode) {
        case NotchHider::OFF: mode = NotchHider::ON; break;
        case NotchHider::ON: mode = NotchHider::BOTH; break;
        case NotchHider::BOTH: mode = NotchHider::OFF; break;
    }
    // Logged after the change, so the event names the new mode. The layout then has to be redone
    // for it.
    g_player->logEvent("Notch Hider Switched " + notchHiderMode());
    g_ui->layOut();
    g_player->save();
}

// Reached only from the YES of the second question. The pause panel and its dialogs go first, then
// the music, the HUD and the hero, if there is one, and only then is the game reset to level 0 and
// the profile saved. Saving any earlier would store the profile as it was before the reset.
void resetPlayer() {
    g_ui->pauseMenu->dismiss();
    AM->stopStream();
    g_ui->isVisible = false;
    if (g_hero) g_hero->unspawn();
    g_game->reset({.level = 0});
    g_player->save();
}

void askAgainToResetPlayer() {
    constexpr int NO = 1;
    constexpr int YES = 2;
    g_system->showAlert(
        *g_dialog, "RESET PLAYER???", "You will lose everything!! This cannot be undone",
        {"NO, leave it be", "YES, to hell with it!"},
        [](int answer) {
            // Answers are numbered from 1 in the order of the buttons. YES returns without hiding
            // the dialog because dismiss() clears it along with the panel; any other answer just
            // closes it.
            if (answer == YES) return resetPlayer();
            g_dialog->hide();
        },
        NO);
}

void askToResetPlayer() {
    g_dialog->show("New Game?", "Are you sure?\nYou will lose all your XP, abilities and progress",
                   {.buttons = checkOrCross(askAgainToResetPlayer)});
}

void showCredits() {
    g_dialog->show("Credits", CREDITS, {.big = true, .BGScale = 1.25, .textOffsetY = 9});
}

class SettingsScreen final : public Group {
public:
    SettingsScreen() {
        // Read once, when the screen is built; a score raised later does not change the text.
        const int highScore = g_game->mode == GameMode::ENDLESS ? g_player->endlessHighScore : g_player->highScore;
        NEWTEXT_CENTERED(*this, fmt::format("HighScore: {}", highScore), {0, -140}, g_headerFont, 1, GOLDCOLOR);

        if (g_gameNetwork) addGameServiceRow();
        addAudioRow();
        makeSwitch(addWideButton(), switchJoystick, [] { return "Fixed Joystick: " + onOff(g_player->fixedJoystick); });
        // Offered only when the hider is there and has a first bezel, since the switch would
        // otherwise have nothing to show.
        if (g_notchHider && g_notchBezel[0]) {
            makeSwitch(addWideButton(), cycleNotchHider, [] { return "Notch Hider: " + notchHiderMode(); });
        }
        addWideButton("Reset Player", askToResetPlayer);
        addWideButton("Credits", showCredits);

        NEWTEXT_CENTERED(*this, fmt::format("Version {}", g_version), {0, 108}, g_grayFont);
    }

private:
    static constexpr double PAIR_X = 60;

    // Its caption shows the state, now and after every press.
    static void makeSwitch(Button& button, void (*change)(), std::string (*caption)()) {
        button.setText(caption());
        // The button is captured by reference, which holds because the button itself keeps this
        // callback. The change must run before the caption is asked for, or the button would show
        // the old state.
        button.setOnRelease([&button, change, caption] {
            change();
            button.setText(caption());
        });
    }

    // Places a button on the current row without moving on, so that two can share a row; the
    // callers advance rowY_.
    Button& addButton(std::string_view picture, double across, std::string text = {}, Callback action = {}) {
        return add<Button>(picture, ButtonOptions{.position = {across, rowY_},
                                                  .caption = {.text = std::move(text), .font = g_whiteFont},
                                                  .onRelease = std::move(action)});
    }

    void addGameServiceRow() {
        addButton("UI/buttonLeaderboards.png", -PAIR_X, {}, ShowLeaderboards);
        addButton("UI/buttonAchievements.png", PAIR_X, {}, ShowAchievements);
        rowY_ += 35;
    }

    void addAudioRow() {
        constexpr std::string_view PICTURE = "UI/buttonSmall.png";
        makeSwitch(addButton(PICTURE, -PAIR_X), switchSound, [] { return "Sound-" + onOff(g_sound); });
        makeSwitch(addButton(PICTURE, PAIR_X), switchMusic, [] { return "Music-" + onOff(g_music); });
        rowY_ += 33;
    }

    Button& addWideButton(std::string text = {}, Callback action = {}) {
        Button& button = addButton("UI/buttonMid.png", 0, std::move(text), std::move(action));
        button.yScale = 0.8;
        rowY_ += 30;
        return button;
    }

    // With every row present the rows stand at -84, -49, -16, 14, 44 and 74, which leaves 108 free
    // for the version. Without the game service and the notch hider the last row is at 9.
    double rowY_ = -84;  // of the next row
};

}  // namespace

Group& createSettingsScreen(Group& panel) {
    return panel.add<SettingsScreen>();
}

}  // namespace zelkor
