#include "platform/native/popupStyle.h"

#include "platform/display/plainText.h"

namespace zelkor::popupStyle {
namespace {

constexpr double WRAP_WIDTH = 400;
constexpr double PANEL_ROUNDING = 8;
constexpr Vec2 SHADOW_DROP{0, 4};
constexpr Color SHADOW{0, 0, 0, 110};
constexpr Color PANEL{30, 34, 58};

}  // namespace

Vec2 below(const Group& column) {
    return {0, column.numChildren() == 0 ? 0 : column.localBounds().bottom + GAP};
}

PlainText& addParagraph(Group& column, std::string text, double size, Color color) {
    const Vec2 top = below(column);
    PlainText& paragraph = column.add<PlainText>(std::move(text), size, WRAP_WIDTH);
    paragraph.fillColor = color;
    paragraph.place(Anchor::TOP_CENTER, top);
    return paragraph;
}

PlainText& addLine(Group& parent, std::string text, double size, Color color, Vec2 anchor, Vec2 point) {
    PlainText& line = parent.add<PlainText>(std::move(text), size);
    line.fillColor = color;
    line.place(anchor, point);
    return line;
}

void addBackdrop(Group& panel, double margin) {
    const Box content = panel.localBounds();
    const Vec2 size{content.width() + 2 * margin, content.height() + 2 * margin};
    Rect& face = panel.add<Rect>(size, PANEL, PANEL_ROUNDING);
    face.setStroke(EDGE, GOLD);
    face.setPosition(content.center());
    face.toBack();
    Rect& shadow = panel.add<Rect>(size, SHADOW, PANEL_ROUNDING);
    shadow.setPosition(content.center() + SHADOW_DROP);
    shadow.toBack();
}

}  // namespace zelkor::popupStyle
