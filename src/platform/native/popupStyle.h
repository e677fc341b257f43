// The look that the device's own popups and banners share.
#pragma once

#include <string>

#include "platform/display/color.h"

namespace zelkor {

class Group;
class PlainText;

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

// The middle of the top edge of whatever comes next in a column that is centred on x = 0.
Vec2 below(const Group& column);
// Wrapped to fit the narrowest screen.
PlainText& addParagraph(Group& column, std::string text, double size = TEXT_SIZE, Color color = TEXT);
// One line, with that point of its bounds at `point`.
PlainText& addLine(Group& parent, std::string text, double size, Color color, Vec2 anchor, Vec2 point);
// Goes behind what is on the panel, and is as large as that needs.
void addBackdrop(Group& panel, double margin);

}  // namespace popupStyle
}  // namespace zelkor
