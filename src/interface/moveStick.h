// The on-screen stick that steers the hero: fixed in the bottom left corner, or free where the thumb lands.
#pragma once

#include <optional>

#include "platform/display/image.h"

namespace zelkor {

class PointerArrow;

class MoveStick final : public Group {
public:
    // Whether it should be seen; it fades in and out accordingly.
    bool on = true;

    MoveStick();

    // Shows the knob of the profile's movement stat.
    void loadKnob();
    // Rests the stick in the corner between a left edge and a bottom line, and lets it go.
    void standIn(Vec2 corner);
    Vec2 restPosition() const { return rest_; }
    void slideIn();
    bool isSlidingIn() const { return slide_.isRunning(); }
    void comeInAtOnce();
    // Points itself out, once, until the hero is steered.
    void addHint();
    void removeHint();

    bool isHeld() const { return touchId_.has_value(); }
    // A touch that no control took, which may start the free stick if it lies below `topLimit`.
    void touchScreen(const TouchEvent& event, double topLimit);
    // Sends the hero on in the direction in which the stick is pushed, if it is.
    void poll() const;
    // Lets go as a lifted finger does.
    void stopMoveStick();
    // Lets go and returns to the corner.
    void reset();
    // Fades out while a controller steers.
    void giveWay();

    // Completes the release of a finger that has not come back.
    void enterFrame();
    void fade();

private:
    struct Lift {
        double time;
        bool isFresh = true;  // no frame has passed since
    };

    bool touchKnob(const TouchEvent& event);
    void grab(const TouchEvent& event);
    void follow(Vec2 finger);
    void letGo();
    void moveTo(Vec2 center);

    Image& base_;
    Ref<Image> knob_;
    Ref<PointerArrow> hint_;
    Tween slide_;
    Vec2 rest_;
    Vec2 dragCenter_;
    std::optional<Vec2> heading_;  // none inside the dead zone
    std::optional<int> touchId_;   // still set while the release is pending
    std::optional<Lift> lift_;
    bool freeMode_ = false;
    bool hasHinted_ = false;
};

}  // namespace zelkor
