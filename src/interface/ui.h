// The interface: the HUD, all play input, and the busy flag and focus that every screen obeys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/display/node.h"
#include "profile/powerItem.h"

namespace zelkor {

class UI final : public Group {
public:
    // A cut-scene, dialog or popup owns the screen: the game clock stands still and play input is refused.
    bool busy = false;

    UI();

    // What the scene and the application drive.
    void reset();
    void enterFrame();
    void touchScreen(const TouchEvent& event);
    bool keyEvent(const KeyEvent& event);
    void stopMoveStick();
    void pause(bool on);
    void pauseForCutScene(bool on);
    void stopForPopup();
    // Opens the game-over menu. A restart shows no message and takes the hero away.
    void gameOver(bool won, bool showMessage = true);
    bool isMenuON() const;
    void showUI(bool visible);
    void showAttackUI(bool visible);

    // What the fight shows and asks.
    void pollMoveStick();
    void showHearts(int health, int maxHealth);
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
};

extern Ref<UI> g_ui;

}  // namespace zelkor
