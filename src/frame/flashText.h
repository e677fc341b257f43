// The centre banner: one short notice over everything, which pops in, holds and shrinks away.
#pragma once

#include <optional>
#include <string_view>

#include "platform/display/node.h"

namespace zelkor {

class BMText;

enum class FlashColor { RED, GREEN, BLUE };

struct FlashOptions {
    // Of the banner's centre; what is not given comes from `defaultPosition`.
    std::optional<double> x;
    std::optional<double> y;
    double scale = 1;       // of the text alone
    bool alwaysOn = false;  // stays until `stop` or the next `show`
};

class FlashText : public Group {
public:
    FlashText();

    // Replaces whatever is showing. With an empty text it does nothing, and answers false.
    bool show(std::string_view text, FlashColor color = FlashColor::RED, const FlashOptions& options = {});
    void stop();
    bool isShowing() const { return isVisible; }

    Vec2 defaultPosition() const { return defaultPosition_; }
    // Moves the default position up, near the top of the screen.
    void resetOrientation();

private:
    void shrinkAway(double holdTime);

    BMText* text_;
    Vec2 defaultPosition_;
};

extern Ref<FlashText> g_flashText;

// Puts `g_flashText` on the stage, hidden.
void loadFlashText();

}  // namespace zelkor
