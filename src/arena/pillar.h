// The pillar on whose top the fight takes place: its eyes, its earthquakes and its fountain of rewards.
#pragma once

#include <functional>
#include <string_view>

#include "frame/audioManager.h"
#include "platform/display/sprite.h"

namespace zelkor {

class Pillar final : public Group {
public:
    // The middle of the face that is carved into the top.
    static constexpr Vec2 FACE{0, -5};
    // By then, in ms, a fountain has thrown its last orb.
    static constexpr double FOUNTAIN_TIME = 4500;

    Pillar();

    void enterFrame();
    // Opens its eyes, and starts to shake a second or two later.
    void earthQuake();
    bool isQuaking() const { return isQuaking_; }
    // Pays a finished daily challenge in reward orbs. `claim` is asked for each one's value when its moment comes, and
    // holds the orb back by answering false.
    void spitOutXP(int amount, const std::function<bool(int value)>& claim = {});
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
