// Text in the platform's one typeface, at any size, centred on its origin.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/letters.h"
#include "platform/display/shapes.h"

namespace zelkor {

class PlainText : public Shape {
public:
    // `size` is the height of the em in content units. With a `wrapWidth`, lines break between words.
    PlainText(std::string text, double size, std::optional<double> wrapWidth = std::nullopt);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    Box localBounds() const override;
    std::optional<std::string> shownText() const override { return text(); }

private:
    void paintShape(Painter& painter) const override;

    std::string text_;
    double scale_;  // units to a pixel of the font
    std::optional<double> wrapWidth_;
    Vec2 size_;
    std::vector<Letter> letters_;
};

}  // namespace zelkor
