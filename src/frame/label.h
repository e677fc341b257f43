// Captions: short, gently pulsing texts over a creature or at a point of the world.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/gameObject.h"
#include "frame/pulse.h"

namespace zelkor {

struct LabelOptions {
    std::vector<std::string> text{"hello"};  // one entry for each line
    Vec2 position;
    double size = 20;       // of plain text; the bitmap font has one size
    double showTime = 400;  // ms of the fade-in
    bool bmFont = false;
    Vec2 alignment = Anchor::CENTER;
    std::optional<double> width;  // wraps a single line of plain text
};

// Starts transparent. Its owner keeps a `Ref`, which empties when the label goes.
class Label : public GameObject {
public:
    explicit Label(const LabelOptions& options);

    // Fades in, and out again after `duration` if there is one. Once it has faded out, the label is destroyed.
    void show(bool visible, std::optional<double> duration = std::nullopt, double delay = 1);
    void enterFrame() override;

private:
    Node& addLine(const std::string& line, const LabelOptions& options);

    double showTime_;
    Pulse pulse_{.pulseScaleX = 0.12, .pulseScaleY = 0.05, .pulseInterval = 0.6};
    Task autoHide_;
};

// `parent` is the owner's view, or the object layer for a label that stays where it is.
Label& createLabel(Group& parent, const LabelOptions& options = {});

}  // namespace zelkor
