// The HUD: the controls, meters and readouts along the screen's four edges, and where they stand.
#pragma once

#include <array>

#include "interface/attackButton.h"
#include "interface/bossHealthBar.h"
#include "interface/hudLayout.h"
#include "interface/moveStick.h"
#include "interface/powerColumns.h"
#include "interface/readouts.h"
#include "interface/statsMeter.h"

namespace zelkor {

class Hud final : public Group {
public:
    HudLayout layout;

    // Back to front.
    Group& top;
    Group& left;
    Group& right;
    Group& bottom;
    MoveStick& stick;

    Button& pauseButton;
    Button& backButton;  // stands in for the pause button between two runs
    StatsMeter& hearts;
    StatsMeter& shields;
    Readouts& readouts;
    AttackButton& attackButton;
    PowerColumns powers;
    Ref<BossHealthBar> bossHealth;

    Hud();

    void layOut();
    // Shrinks the hearts and shields only as far as the rows they show need to keep clear of the power label.
    void fitMeters();
    // Shows or hides the four edges, and slides them in.
    void showEdges(bool visible);
    // Whether the edges and the stick stand where they rest, with no slide in on its way. A pause holds a slide.
    bool hasComeIn() const;
    // A pause shows what it shows in a fight, whenever it comes: the edges stand where they rest at once, as a slide
    // would be held where it stands, and edges that the run has not shown yet, as before the hero takes up his sword,
    // are shown until the pause ends.
    void showForPause();
    void endPause();
    // Red and beating while the pause panel is open.
    void pulsePauseButton(bool on);
    // The part of the frame step that waits while the game is paused.
    void enterFrame();
    void addFirstLaunchHints();

private:
    void layOutMeters();
    void setEdgesVisible(bool visible);

    std::array<Tween, 4> edgeSlides_;
    // The edges are shown only for the pause, until the run shows or hides them itself.
    bool isShownForPause_ = false;
};

}  // namespace zelkor
