// The one kind of tappable control: `parent.add<Button>(ButtonFrame::CHECK, ButtonOptions{.onRelease = ...})`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/bmFont.h"
#include "interface/buttonSheet.h"
#include "interface/pointerArrow.h"

namespace zelkor {

class ScrollView;

struct ButtonCaption {
    std::string text;              // empty for none
    const BMFont* font = nullptr;  // the gray font
    Color color;
    Vec2 offset{0, -3};  // of its centre from the button's
    double scale = 1;
};

struct ButtonOptions {
    Vec2 position;
    double buttonScale = 1;  // of the face alone
    double overScale = 1.1;  // of the whole button while it is pressed
    std::string over;        // a picture that stands in for the face while it is pressed, in place of the tint
    Color overTint{170, 170, 170};
    ButtonCaption caption;
    ScrollView* scrollView = nullptr;  // takes the touch over when the finger drags
    double buttonPressInterval = 20;   // ms after the latest press of any button before a release counts
    bool isSilent = false;             // a counted release clicks otherwise
    Callback onPress;
    Callback onRelease;
};

struct ButtonPulse {
    Color color;  // at the top of the swell
    double amplitude = 0.03;
    double period = 1.5;  // seconds
};

// Its origin is the centre of its face, which is always smoothed.
class Button : public Group {
public:
    // Works while another panel holds the focus, and even when it is disabled.
    bool ignoreFocus = false;
    // Counts as standing inside this node too, when the focus is tested.
    Ref<Node> otherParent;
    // Goes at the end of any touch that the button holds.
    Ref<PointerArrow> arrow;
    // Unlike `setEnabled`, writing this leaves the colour alone.
    bool bEnable = true;

    // The pulse stands still meanwhile.
    bool isPulseHeld = false;

    explicit Button(std::string_view path, ButtonOptions options = {});
    // A frame of the shared button sheet.
    explicit Button(int frame, ButtonOptions options = {});
    Button(const Sheet& sheet, int frame, ButtonOptions options = {});

    Image& face() const { return *face_; }
    // Shows another frame of the face's sheet.
    void setDefault(int frame) { face_->setFrame(frame); }
    // Replaces the face, which stays behind all else.
    void swapImage(std::string_view path);

    // An empty text removes the caption.
    void setText(TextValue text = {});
    // Lasts until the next `setText`.
    void setTextColor(Color color = {});
    BMText* caption() const { return caption_; }

    // Puts a picture on top, which pulses with the face.
    Image& setIcon(std::string_view path, Vec2 position = {}, double scale = 1);
    Image& setIcon(Image& icon);
    void setIconVisible(bool visible);
    Image* icon() const { return icon_; }

    // The face's resting colour.
    void setColor(Color color);
    // Greys the face, or makes it white.
    void setTint(bool grey = true);
    void setEnabled(bool enabled);

    // The pulse runs by itself, also while the game is paused.
    void startPulse(const ButtonPulse& look);
    void endPulse();
    bool isPulsing() const { return pulse_.isPending(); }

    // Forgets the touch that it holds.
    void reset();
    // Runs the release action as a shortcut key does: past every gate, and without the click.
    void activate() const;
    // Whether a touch that begins on it presses it: it is enabled, and the panel that holds the focus, if any, lets
    // it be pressed.
    bool takesPress() const;
    void setOnRelease(Callback action) { options_.onRelease = std::move(action); }

private:
    Button(const std::function<Image&(Group&)>& addFace, ButtonOptions options);

    bool touch(const TouchEvent& event);
    bool passesFocusGate() const;
    void press(const TouchEvent& event);
    void drag(const TouchEvent& event);
    void release(const TouchEvent& event);
    void showPressed(bool pressed);
    void stepPulse();
    void fillFaceAndIcon(Color color);

    ButtonOptions options_;
    Image* face_;
    Image* over_ = nullptr;
    Ref<BMText> caption_;
    Ref<Image> icon_;
    Color defaultColor_;

    std::optional<int> heldTouch_;
    bool isPressed_ = false;
    Vec2 startScale_{1, 1};

    Task pulse_;
    ButtonPulse pulseLook_;
    Pulse swell_;
};

}  // namespace zelkor
