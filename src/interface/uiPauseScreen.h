// The pause panel, which shows the abilities screen or the settings screen.
#pragma once

#include "interface/panel.h"
#include "profile/powerItem.h"

namespace zelkor {

class AbilityScreen;
class Button;

// Its origin is the centre of its background, and so is that of the screens in it.
class PauseScreen final : public Panel {
public:
    enum class State { HIDDEN, BUSY, ABILITIES, SETTINGS, NONE };

    PauseScreen();

    // Opens on the abilities screen and takes the focus, or closes.
    void show(bool visible);
    State getState() const;
    // Of its background, on the screen.
    Vec2 center() const { return position(); }
    bool looseFocus(const TouchEvent& touch) override;

    // A power on the HUD was tapped. It is unequipped if the abilities screen is what the player sees.
    void unequip(Power power);
    // Clears the screen for the end of the run: the hero stops, and the panel and any dialog vanish at once.
    void dismiss();

private:
    void open();
    void close();
    void closeScreens();
    void toggleScreen();
    void openAbilities();
    void openSettings();
    void askToRestart();
    void addTabletSwitch();
    void placeTabletSwitch();

    Group& sideStrip_;
    Node& background_;
    Button* toggle_ = nullptr;
    Button* tabletSwitch_ = nullptr;
    Ref<AbilityScreen> abilityScreen_;
    Ref<Node> settingsScreen_;
    Tween scaling_;
};

PauseScreen& createPauseScreen(Group& parent);

}  // namespace zelkor
