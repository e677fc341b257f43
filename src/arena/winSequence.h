// The end of the campaign: the hero becomes the Zelkor, the screen turns white, and the title shows once more.
#pragma once

#include "platform/display/node.h"

namespace zelkor {

// It starts as it is made, and ends the run as won.
class WinSequence : private Owner {
public:
    WinSequence();
    ~WinSequence() override;

    // Nothing more of it happens. The white stays only behind the menu of a run that was won.
    void cancel();

private:
    void becomeTheZelkor();
    void fadeToWhite();
    void showTitle();

    Ref<Node> title_;
};

}  // namespace zelkor
