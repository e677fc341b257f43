// The HUD's top left corner: the level or the endless clock, the score, the daily challenge's bar and the boosts.
#pragma once

#include "frame/bmFont.h"

namespace zelkor {

class Readouts final : public Group {
public:
    // They stand around the pause button, which fills the corner itself.
    explicit Readouts(double pauseButtonSize);

    // For the start of a run.
    void reset();
    void setLevel(int level);
    void setClock();
    void updateScore();
    Node& addBoost(int frame);
    void removeBoosts() { boosts_.removeChildren(); }

private:
    void showScore(int score);

    Vec2 corner_;
    double pauseButtonSize_;
    BMText& level_;
    BMText& scoreCaption_;
    BMText& score_;
    Group& boosts_;
    int pumpedLevel_ = 0;
};

}  // namespace zelkor
