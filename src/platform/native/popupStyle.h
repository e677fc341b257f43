// The look that the device's own popups and banners share: a plain one of the platform's, or the look of the
// application's own panels, once the application has handed that over.
#pragma once

#include <optional>
#include <string>

#include "platform/display/color.h"
#include "platform/display/fontFile.h"
#include "platform/display/image.h"

namespace zelkor {

class Group;
class Node;
class Rect;

// Pictures are as many units as they have pixels.
struct PopupLook {
    // A picture that is drawn at any size: its corners as they are, its edges and its middle repeated.
    struct Frame {
        std::string path;
        Box middle;  // what repeats, in pixels
        // So that a pattern joins up, the middle is drawn a whole number of these pixels across and down.
        double step = 1;
        Color tint;
    };
    struct Emblem {
        Sheet sheet;
        int frame = 1;
    };

    Frame panel;
    Box heading;   // where in the panel's picture its first line stands; nothing comes nearer its sides
    Frame button;  // drawn as high as its picture
    std::string fontFolder;
    std::string titleFont;
    std::string textFont;
    std::string smallFont;
    // In place of the platform's gold, text and faint text.
    Color title;
    Color text;
    Color faint;
    Color field;                   // behind a row of a table
    Color unchosen;                // tints the buttons that are not highlighted, and the emblems not yet earned
    std::optional<Emblem> emblem;  // beside an achievement
};

namespace popupStyle {

inline constexpr double TITLE_SIZE = 27;
inline constexpr double TEXT_SIZE = 18;
inline constexpr double SMALL_SIZE = 12;
inline constexpr double GAP = 10;
inline constexpr double EDGE = 1;
inline constexpr double ROUNDING = 5;

inline constexpr Color GOLD{241, 214, 102};
inline constexpr Color TEXT{226, 230, 244};
inline constexpr Color FAINT_TEXT{150, 158, 192};
inline constexpr Color FIELD{46, 52, 84};
inline constexpr Color FIELD_EDGE{86, 96, 142};

// A look with its fonts read.
struct Look {
    explicit Look(PopupLook look);

    PopupLook look;
    FontFile titleFont;
    FontFile textFont;
    FontFile smallFont;
};

// The middle of the top edge of whatever comes next in a column that is centred on x = 0.
Vec2 below(const Group& column);
// Wrapped to fit the narrowest screen. The size picks the look's font: the title's, the text's or the small one.
Shape& addParagraph(Group& column, std::string text, double size = TEXT_SIZE, Color color = TEXT);
// One line, with that point of its bounds at `point`.
Shape& addLine(Group& parent, std::string text, double size, Color color, Vec2 anchor, Vec2 point);
// Behind a row of a table, centred at `y`.
Rect& addField(Group& column, Vec2 size, double y, double rounding = 0);
// Beside an achievement, centred at `point`, as large as a row of `height` allows.
void addMedal(Group& column, Vec2 point, double height, bool isWon);
// Goes behind what is on the panel, and is as large as that needs. In the application's look the panel's first child
// stands in the band at the top of its frame, and the others are moved down as far as they need to clear it.
void addBackdrop(Group& panel, double margin);

// The face of a button, centred on its origin, `width` across and as high as `buttonHeight()`.
Shape& addButtonFace(Group& parent, double width);
double buttonHeight();
// Leaves the padding that a label needs on either side of it.
double buttonWidth(double labelWidth);
// Highlights the button that Return, space and A would press, or takes the highlight off it.
void showChosen(Shape& face, Shape& label, bool isChosen);

}  // namespace popupStyle
}  // namespace zelkor
