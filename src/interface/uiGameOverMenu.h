// The screen between two runs: the result of the last, and every way to start the next.
#pragma once

#include "interface/panel.h"

namespace zelkor {

class GameOverMenu final : public Panel {
public:
    void enterFrame();
    // Comes back from behind the abilities screen, and takes the power label into the boost bar again.
    void showAgain();
};

void createGameOverMenu(bool won, bool showMessage);

}  // namespace zelkor
