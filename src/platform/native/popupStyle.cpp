/*
 * Builds the pieces of a popup (texts, table rows, medals, button faces, backdrop) in the plain
 * look, or in the application's look while `g_system` holds one. Each function asks `look()` anew,
 * so a popup has to be built and highlighted under one look. Things in a column stack up because
 * `below` measures what is already there, and `addBackdrop` comes last because it measures the
 * finished panel. In the application's look, text becomes a `Lettering` and frames and button
 * faces become a `Framed`; both work out their geometry once, in the constructor, and afterwards
 * only paint it.
 */
#include "platform/native/popupStyle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/letters.h"
#include "platform/display/painter.h"
#include "platform/display/plainText.h"
#include "platform/display/stage.h"
#include "platform/native/system.h"

namespace zelkor::popupStyle {
namespace {

constexpr double WRAP_WIDTH = 400;
constexpr double PANEL_ROUNDING = 8;
constexpr Vec2 SHADOW_DROP{0, 4};
constexpr Color SHADOW{0, 0, 0, 110};
constexpr Color PANEL{30, 34, 58};
constexpr Color CHOSEN_BUTTON{62, 104, 190};
constexpr double BUTTON_HEIGHT = 30;
constexpr double MEDAL_RADIUS = 4;

// Null before there is a system and while no look is set, which the callers take as the plain
// look. The system owns the look and destroys it when another is set, so use the pointer at once
// and don't store it.
const Look* look() {
    return g_system ? g_system->popupLook() : nullptr;
}

// Goes by the value of the colour: the platform's gold, text and faint text are swapped for the
// look's, and any other colour passes through unchanged.
Color inLook(const Look& look, Color color) {
    if (color == GOLD) return look.look.title;
    if (color == TEXT) return look.look.text;
    return color == FAINT_TEXT ? look.look.faint : color;
}

// From 27 up it is the title's font, above 12 the text's, and from 12 down the small one; so 18
// gets the text's font.
const FontFile& fontFor(const Look& look, double size) {
    if (size >= TITLE_SIZE) return look.titleFont;
    return size > SMALL_SIZE ? look.textFont : look.smallFont;
}

// Text in one of the look's fonts, at any size. Its bounds run from the top of the capitals of its first line to
// their foot on its last, centred on its origin, so that it centres as it reads; descenders hang below.
class Lettering final : public Shape {
public:
    Lettering(const FontFile& font, std::string text, double size, std::optional<double> wrapWidth)
        : text_(std::move(text)) {
        const double scale = size / font.size;
        const double unbounded = std::numeric_limits<double>::infinity();
        // Lines are broken in the font's own units, so the width is divided by the scale: at size
        // 18 in a font of size 36 the scale is 0.5, and 400 becomes 800. Without a wrap width the
        // limit stays infinite. `text` has been moved from by now, hence `text_`.
        const std::vector<std::string_view> lines = breakIntoLines(font, text_, wrapWidth.value_or(unbounded) / scale);
        // A font with no picture for "A" is measured by its whole line height instead.
        Box capitals{0, 0, 0, font.lineHeight};
        if (const auto& letter = font.chars['A']; letter && letter->frame) {
            const double top = letter->offset.y;
            capitals = {0, top, 0, top + font.spritesheets.at(letter->page).frameSize(*letter->frame).y};
        }
        const double lineHeight = lineSpacing(font, lines) * scale;
        // One height of capitals, and a line's spacing for each line after the first: three lines
        // with capitals of 10, spaced 20 apart, make 50.
        const double inkHeight = capitals.height() * scale + lineHeight * static_cast<double>(lines.size() - 1);
        double width = 0;
        for (const std::string_view line : lines) width = std::max(width, measure(font, line) * scale);
        // With no lines, `lines.size() - 1` above has wrapped round to a huge number, so the
        // height has to be set to 0 here.
        bounds_ = centeredBox({width, lines.empty() ? 0 : inkHeight});

        // Letters are laid out from the top of their line, which lies above the capitals, so the
        // first line starts that much above the bounds.
        Vec2 start{bounds_.left, bounds_.top - capitals.top * scale};
        for (const std::string_view line : lines) {
            addLetters(font, line, start, scale, letters_);
            start.y += lineHeight;
        }
    }

    Box localBounds() const override { return bounds_; }
    std::optional<std::string> shownText() const override { return text_; }

private:
    void paintShape(Painter& painter) const override { drawLetters(painter, letters_); }

    std::string text_;
    std::vector<Letter> letters_;
    Box bounds_;
};

// A stretch along one axis, either of the picture's pixels or of the place where they are drawn.
struct Span {
    double from = 0;
    double to = 0;

    double length() const { return to - from; }
};

// Lays copies of `source` end to end from `start` until they cover `length`, the last one cut short.
std::vector<std::pair<Span, Span>> cover(Span source, double start, double length) {
    std::vector<std::pair<Span, Span>> pieces;
    // A source from 10 to 30 laid over a length of 50 gives pieces of 20, 20 and 10, the last
    // taken from 10 to 20. An empty source gives no pieces; without that test the loop would never
    // end.
    for (double done = 0; done < length && source.length() > 0; done += source.length()) {
        const double part = std::min(source.length(), length - done);
        pieces.push_back({{source.from, source.from + part}, {start + done, start + done + part}});
    }
    return pieces;
}

// The pieces along one axis: the two ends as they are, and between them the middle, repeated over a length that is
// `wanted` less the ends, rounded up to whole steps.
std::vector<std::pair<Span, Span>> coverAlong(double whole, Span middle, double step, double wanted) {
    const double ends = middle.from + whole - middle.to;
    // For a picture of 48 with its middle from 16 to 32, a step of 8 and 100 wanted, the ends take
    // 32, and the other 68 are rounded up to 72, which makes 104. If the ends alone are more than
    // is wanted, the middle vanishes and the result is as long as the ends.
    const double length = std::max(0.0, std::ceil((wanted - ends) / step) * step);
    std::vector<std::pair<Span, Span>> pieces = cover({0, middle.from}, 0, middle.from);
    for (const auto& piece : cover(middle, middle.from, length)) pieces.push_back(piece);
    for (const auto& piece : cover({middle.to, whole}, middle.from + length, whole - middle.to))
        pieces.push_back(piece);
    return pieces;
}

// A picture of the look, centred on its origin, and as large as it is asked to be or a little larger.
class Framed final : public Shape {
public:
    // Cuts the picture along both axes and pairs every piece across with every piece down, so the
    // corners appear once and the edges and the middle repeat.
    Framed(const PopupLook::Frame& frame, Vec2 wanted)
        : picture_(g_stage->pictures().get(frame.path)), filter_(g_stage->defaultFilter) {
        fillColor = frame.tint;
        const Vec2 whole = picture_.size();
        const Box& middle = frame.middle;
        const auto across = coverAlong(whole.x, {middle.left, middle.right}, frame.step, wanted.x);
        const auto down = coverAlong(whole.y, {middle.top, middle.bottom}, frame.step, wanted.y);
        // The last piece on each axis ends where the whole does, so its end is the real size after
        // rounding.
        size_ = {across.back().second.to, down.back().second.to};
        const Vec2 corner = -size_ / 2;
        for (const auto& [sourceY, placeY] : down) {
            for (const auto& [sourceX, placeX] : across) {
                pieces_.push_back(
                    {{sourceX.from, sourceY.from, sourceX.to, sourceY.to},
                     {corner.x + placeX.from, corner.y + placeY.from, corner.x + placeX.to, corner.y + placeY.to}});
            }
        }
    }

    Box localBounds() const override { return centeredBox(size_); }

private:
    struct Piece {
        Box pixels;
        Box place;
    };

    void paintShape(Painter& painter) const override {
        for (const Piece& piece : pieces_) painter.drawPicture(picture_, piece.pixels, piece.place, filter_);
    }

    // Only a reference, so the picture has to stay loaded for as long as this shape is painted.
    const Picture& picture_;
    Filter filter_;
    Vec2 size_;
    std::vector<Piece> pieces_;
};

// The bounds in the parent's coordinates, so that children can be compared with each other.
Box placedBounds(const Node& node) {
    return node.transform().apply(node.localBounds());
}

// The first child stands in the band at the top of the frame.
void addFrame(Group& panel, double margin, const Look& look) {
    const Box all = panel.localBounds();
    const Box heading = placedBounds(panel.child(0));
    std::optional<Box> rest;
    for (int index = 1; index < panel.numChildren(); ++index) {
        const Box bounds = placedBounds(panel.child(index));
        rest = rest ? boxAround(*rest, bounds) : bounds;
    }

    // The heading's place in the picture keeps clear of the corners, and so does everything else.
    const double side = std::max(margin, look.look.heading.left);
    // Puts the middle of the picture's band level with the middle of the heading, which itself
    // stays where it is.
    const double top = heading.center().y - look.look.heading.center().y;
    const double restTop = rest ? rest->top : heading.bottom;
    // If the band runs from 8 to 40 and the heading is centred at 13, `top` is -11 and the band
    // ends at 29. With half a gap that makes 34, so contents that begin at 30 drop by 4, and
    // contents that begin at 40 stay.
    double drop = std::max(0.0, top + look.look.heading.bottom + GAP / 2 - restTop);
    const double wantedHeight = (rest ? rest->bottom : heading.bottom) + drop + margin - top;
    Framed& frame = panel.add<Framed>(look.look.panel, Vec2{all.width() + 2 * side, wantedHeight});
    frame.setPosition({all.center().x, top + frame.height() / 2});
    frame.toBack();

    // What the rounding of the frame's size adds goes above and below the rest alike.
    drop += (frame.height() - wantedHeight) / 2;
    // The frame is now child 0 and the heading child 1, so the rest starts at 2. If the frame came
    // out 104 high where 100 was wanted, the rest moves down 2 more.
    for (int index = 2; index < panel.numChildren(); ++index) panel.child(index).y += drop;
}

}  // namespace

// `look` is declared before the fonts and so is set before they are read from its folder; `given`
// is already empty by then.
Look::Look(PopupLook given)
    : look(std::move(given)),
      titleFont(readFontFile(look.fontFolder, look.titleFont)),
      textFont(readFontFile(look.fontFolder, look.textFont)),
      smallFont(readFontFile(look.fontFolder, look.smallFont)) {}

Vec2 below(const Group& column) {
    return {0, column.numChildren() == 0 ? 0 : column.localBounds().bottom + GAP};
}

Shape& addParagraph(Group& column, std::string text, double size, Color color) {
    // Taken before the text is added, or the text itself would count as part of the column.
    const Vec2 top = below(column);
    Shape* paragraph = nullptr;
    // The qualified name is needed, since within its own initialiser `look` already means the
    // variable.
    if (const Look* look = popupStyle::look()) {
        paragraph = &column.add<Lettering>(fontFor(*look, size), std::move(text), size, WRAP_WIDTH);
        color = inLook(*look, color);
    } else {
        paragraph = &column.add<PlainText>(std::move(text), size, WRAP_WIDTH);
    }
    paragraph->fillColor = color;
    paragraph->place(Anchor::TOP_CENTER, top);
    return *paragraph;
}

Shape& addLine(Group& parent, std::string text, double size, Color color, Vec2 anchor, Vec2 point) {
    Shape* line = nullptr;
    if (const Look* look = popupStyle::look()) {
        line = &parent.add<Lettering>(fontFor(*look, size), std::move(text), size, std::nullopt);
        color = inLook(*look, color);
    } else {
        line = &parent.add<PlainText>(std::move(text), size);
    }
    line->fillColor = color;
    line->place(anchor, point);
    return *line;
}

Rect& addField(Group& column, Vec2 size, double y, double rounding) {
    const Look* look = popupStyle::look();
    // The rounding applies to the plain look only.
    Rect& field = look ? column.add<Rect>(size, look->look.field) : column.add<Rect>(size, FIELD, rounding);
    field.y = y;
    return field;
}

void addMedal(Group& column, Vec2 point, double height, bool isWon) {
    const Look* look = popupStyle::look();
    if (!look || !look->look.emblem) {
        column.add<Circle>(MEDAL_RADIUS, isWon ? GOLD : FIELD_EDGE).setPosition(point);
        return;
    }
    Image& emblem = column.add<Image>(look->look.emblem->sheet, look->look.emblem->frame);
    emblem.filter = Filter::LINEAR;
    // An emblem 64 high in a row of 32 is drawn at half size. The plain medal above ignores
    // `height`.
    emblem.setScale(height / emblem.height());
    emblem.setPosition(point);
    if (!isWon) emblem.fillColor = look->look.unchosen;
}

void addBackdrop(Group& panel, double margin) {
    if (const Look* look = popupStyle::look()) return addFrame(panel, margin, *look);
    const Box content = panel.localBounds();
    const Vec2 size{content.width() + 2 * margin, content.height() + 2 * margin};
    Rect& face = panel.add<Rect>(size, PANEL, PANEL_ROUNDING);
    face.setStroke(EDGE, GOLD);
    face.setPosition(content.center());
    face.toBack();
    Rect& shadow = panel.add<Rect>(size, SHADOW, PANEL_ROUNDING);
    shadow.setPosition(content.center() + SHADOW_DROP);
    // Sent back after the face, so that the shadow ends up behind it.
    shadow.toBack();
}

// In the application's look the face may come out wider than asked, since its middle is rounded up
// to whole steps.
Shape& addButtonFace(Group& parent, double width) {
    if (const Look* look = popupStyle::look())
        return parent.add<Framed>(look->look.button, Vec2{width, buttonHeight()});
    return parent.add<Rect>(Vec2{width, BUTTON_HEIGHT}, FIELD, ROUNDING);
}

double buttonHeight() {
    const Look* look = popupStyle::look();
    return look ? g_stage->pictures().get(look->look.button.path).size().y : BUTTON_HEIGHT;
}

// A label of 60 makes a plain button of 80; with a left end of 16 in the look's picture, it makes
// 102. The left end's width serves for both sides.
double buttonWidth(double labelWidth) {
    const Look* look = popupStyle::look();
    // The ends of the look's picture are its ornaments.
    const double padding = look ? look->look.button.middle.left + GAP / 2 : GAP;
    return labelWidth + 2 * padding;
}

void showChosen(Shape& face, Shape& label, bool isChosen) {
    if (const Look* look = popupStyle::look()) {
        face.fillColor = isChosen ? look->look.button.tint : look->look.unchosen;
        label.fillColor = isChosen ? look->look.text : look->look.faint;
        return;
    }
    // A face made in the application's look is no `Rect`, and the cast would throw.
    Rect& plain = dynamic_cast<Rect&>(face);
    plain.fillColor = isChosen ? CHOSEN_BUTTON : FIELD;
    plain.setStroke(EDGE, isChosen ? GOLD : FIELD_EDGE);
    label.fillColor = isChosen ? Color{} : TEXT;
}

}  // namespace zelkor::popupStyle
