// The pillar on whose top the fight takes place: its eyes, its earthquakes and its fountain of rewards.
#pragma once

#include <string_view>

#include "frame/audioManager.h"
#include "platform/display/sprite.h"

namespace zelkor {

class Pillar final : public Group {
public:
    // The middle of the face that is carved into the top.
    static constexpr Vec2 FACE{0, -5};

    Pillar();

    void enterFrame();
    // Opens its eyes, and starts to shake a second or two later.
    void earthQuake();
    bool isQuaking() const { return isQuaking_; }
    // Pays a finished daily challenge in reward orbs.
    void spitOutXP(int amount);
    // Lays a light over the face, still transparent.
    Image& addFaceGlow(std::string_view path);

private:
    void showEyes();
    void earthQuakeEnterFrame();
    void rumble();
    void shake(double intensity);
    void sacrificePulse();

    Image* top_;
    Image* shaft_;
    Sprite* eyes_;

    double quakeCountdown_ = 0;  // none runs at 0 or less
    bool isQuaking_ = false;
    double quakeTime_ = 0;
    double shakeCountdown_ = 2;
    Vec2 restPosition_;
    Channel rumbleChannel_;
};

}  // namespace zelkor
