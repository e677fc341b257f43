// Where the daily challenge is seen: a bar on the HUD, a button in the game-over menu, and the dialog that both open.
#pragma once

#include <functional>

#include "arena/game.h"
#include "interface/button.h"

namespace zelkor {

using StartRun = std::function<void(RunStart)>;

class SacrificeBar final : public Button {
public:
    SacrificeBar();

    // From 0 to 1.
    void showProgress(double progress);
    void setBlinking(bool on);
    // Hides, and comes back empty and pulsing under the words "New Sacrifice".
    void announce(bool withArrow);

private:
    void startAnnouncement(bool withArrow);
    void endAnnouncement();
    void pointArrow();
    void hideHintsUnderPanels();
    void open();

    Rect* completeRect_;
    Tween blink_;
};

class SacrificeButton final : public Button {
public:
    // `start` closes the menu and begins a run.
    explicit SacrificeButton(StartRun start);

    // Lights up while a challenge is in force.
    void refresh();
};

bool isSacrificeDialogOpen();
// Closes the dialog at once, and resumes the game that it paused.
void dismissSacrificeDialog();

}  // namespace zelkor
