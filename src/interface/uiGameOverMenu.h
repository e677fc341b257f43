// The screen between two runs: the result of the last, and every way to start the next.
#pragma once

#include <vector>

#include "arena/game.h"
#include "interface/panel.h"

namespace zelkor {

class BoostBar;
class Button;
class ProgressBar;

// Laid out in content coordinates.
class GameOverMenu final : public Panel {
public:
    GameOverMenu(bool won, bool showMessage);

    // Whether a run may be started from it yet.
    bool isReady() const { return ready_; }

    // The keyboard's and the controller's shortcuts, and which buttons pulse.
    void enterFrame();
    // Comes back from behind the abilities screen, and takes the power label into the boost bar again.
    void showAgain();
    // Leaves the menu and starts the next run. It is ignored until the menu is ready.
    void destroy(RunStart next);

private:
    void addHeading(bool won);
    void addResult(bool won);
    void addMainRow();
    void addContinueButton();
    void addEndlessButton(double across);
    void openLevelSelect();
    std::function<void(RunStart)> starter();

    void fadeIn(bool won);
    void playMessage(bool won);
    void start();
    void becomeReady();
    void takeShortcut();

    const int continueLevel_;
    bool ready_ = false;

    Group& body_;     // all but the message
    Group& menuUI_;   // every button
    Group& mainRow_;  // what the level select and the class list stand in for
    ProgressBar* progressBar_ = nullptr;
    BoostBar* boostMenu_ = nullptr;
    Button* shareButton_ = nullptr;
    // Their pulses wait for as long as the share button's runs.
    std::vector<Button*> rivalsOfShare_;
};

void createGameOverMenu(bool won, bool showMessage);

}  // namespace zelkor
