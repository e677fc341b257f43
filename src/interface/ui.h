// The interface: the HUD, all play input, and the busy flag and focus that every screen obeys.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "interface/panel.h"
#include "interface/uiDeathMessage.h"
#include "interface/uiProTip.h"
#include "profile/powerItem.h"

namespace zelkor {

class Button;
class GameOverMenu;
class Hud;
class MoveStick;
class PauseScreen;
class PlayInput;
class PowerColumns;
class PowerLabel;

// The buttons that are down. A dialog or menu that takes one as a shortcut clears it.
struct Controls {
    bool startDown = false;  // or the key P
    bool aDown = false;      // or the space bar
    bool bDown = false;
    bool cDown = false;  // button X
    bool dDown = false;  // button Y
};

class UI final : public Group {
public:
    // A cut-scene, dialog or popup owns the screen: the game clock stands still and play input is refused.
    bool busy = false;
    // The panel that owns input: buttons outside it ignore touches. Empty in plain play.
    Ref<Panel> currentFocus;
    Controls controls;
    // When any button was last pressed, on the frame clock.
    double lastButtonPress = 0;

    // Made on first use, beside the interface in its parent, and kept.
    Ref<PauseScreen> pauseMenu;
    // The menu sets and clears it.
    Ref<GameOverMenu> gameOverMenu;
    // Asks the next abilities screen to explain itself.
    bool explainAbiltiesScreen = false;
    // They outlast each game-over menu, so that it does not repeat itself.
    DeathMessages deathMessages;
    ProTips proTips;

    UI();
    ~UI() override;

    // What the scene and the application drive.
    void reset();
    void enterFrame();
    void touchScreen(const TouchEvent& event);
    bool keyEvent(const KeyEvent& event);
    void stopMoveStick();
    // Either way, the stick and the direction keys are let go.
    void pause(bool on);
    void pauseForCutScene(bool on);
    void stopForPopup();
    // Pauses a fight that would run on under one of the device's popups. Answers what to call when that closes.
    [[nodiscard]] Callback pauseForDevicePopup();
    // Opens the game-over menu. A restart shows no message and takes the hero away.
    void gameOver(bool won, bool showMessage = true);
    bool isMenuON() const;
    void showUI(bool visible);
    void showAttackUI(bool visible);

    // Pausing and panels.
    // Whether the player may pause now: in play, outside cut-scenes, and with the hero neither dead nor falling.
    bool canPause() const;
    // What the pause button does. It resumes no pause but its own.
    void forcePause();
    // The player turned away from the game: it pauses where a press of the pause button would, or else at the first
    // frame of this run in which one would and the HUD stands in place, unless they are back by then. It never resumes.
    void pauseForBackground();
    // The player is back: a pause that was waiting for the button is not wanted any more.
    void cancelPauseForBackground();
    // Closes the pause panel without resuming the game.
    void forceClosePause();
    // The abilities screen between two runs, in place of the game-over menu.
    void showAbilitiesScreen(bool visible);
    // Opens the grow-in-power popup after `delay` ms. The end of the run cancels or closes it.
    void showGrowInPower(double delay, int powerGained, PowerItem& first, PowerItem* second);
    // Whether that popup is on its way or open.
    bool isGrowingInPower() const { return comingGrowInPower_.isPending() || growInPower_; }

    // What the fight shows and asks.
    void pollMoveStick();
    void showHearts(int health, int maxHealth, bool animate = true);
    // (0, 0) hides the meter.
    void showShields(int points, int maxPoints, bool animate = true);
    void createBossHealth(std::string_view bossName, int health);
    void showBossHealth(int health);
    void removeBossHealth();
    void flashTrait(Power trait);
    // Answers the mark, which stays until the run ends.
    Node& addBoost(int frame);

    // Where pickups fly to, and the group that they fly in; it is gone once the run is over.
    Ref<Group> transitionPool;
    Vec2 powerLabelPosition() const;
    // Slots count from 1, at the right.
    Vec2 heartPosition(int slot) const;
    Vec2 shieldPosition(int slot) const;

    // What the profile shows.
    void setLevel(int level);
    void updateScore();
    void setXP(std::optional<int> value = std::nullopt);
    void addItem(PowerItem& item, bool startCharging);
    // Slots count from 1.
    void removeAbility(int slot);
    void removeTrait(int slot);
    // Shows a rebuilt character's controls, meters and empty slots; the score and a boss's bar stay.
    void showRebuild();

    // What the menus and the store work on.
    // A menu may move it into a row of its own; `resetPowerLabel` makes a new one on the HUD.
    Ref<PowerLabel> powerLabel;
    void resetPowerLabel();
    // Show the profile's attack and movement stats.
    void loadAttackButton();
    void loadMoveStick();
    // Lays the HUD out for the profile's `notchHider` and `tabletUIBottom`, and the way the device is held.
    void layOut();
    void notchHidersToFront();
    PowerColumns& powers() const;
    MoveStick& moveStick() const;
    Button& pauseButton() const;
    Button& attackButton() const;

private:
    bool isPausedByPanel() const;
    void takePauseForBackground();
    PauseScreen& raisePauseMenu();
    void closeGrowInPower();
    void dismissFocusedPanel();
    bool handleBackKey();
    void askToQuit();
    void showFullMeters(bool animate);
    // A pause shows what it shows in a fight, whenever it comes: before the hero has come, the interface too, until
    // the pause ends.
    void showForPause();

    Hud& hud_;
    std::unique_ptr<PlayInput> input_;
    Task comingGrowInPower_;
    Ref<Panel> growInPower_;
    // The player turned away while the pause button could not pause.
    bool isPauseForBackgroundDue_ = false;
    // The interface is shown only for the pause, until the run shows or hides it itself.
    bool isShownForPause_ = false;
};

extern Ref<UI> g_ui;

// Makes the interface, hidden, and the dialog.
UI& createUI(Group& parent);

}  // namespace zelkor
