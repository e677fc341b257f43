// The game's four fonts, its text colours, and the text constructors that every screen uses.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/bmFont.h"

namespace zelkor {

inline constexpr Color COLOR_BLACK{0, 0, 0};
inline constexpr Color WHITECOLOR{255, 255, 255};
inline constexpr Color WHITECOLORT = WHITECOLOR;
inline constexpr Color BGCOLORUP{200, 230, 255};
inline constexpr Color XPCOLOR{152, 232, 255};
inline constexpr Color XPCOLORT = XPCOLOR;
inline constexpr Color XPCOLOR_ULT{182, 252, 255};
inline constexpr Color ACTIVECOLOR = WHITECOLOR;
inline constexpr Color INACTIVECOLOR{120, 120, 120};
inline constexpr Color ENDLESSCOLOR{255, 100, 100};
inline constexpr Color GOLDCOLOR{241, 214, 102};
inline constexpr Color LEVELCOLOR{82, 182, 92};
inline constexpr Color UNLOCKEDCOLOR{75, 75, 75};
inline constexpr Color LOCKEDCOLOR{75, 75, 75};

// Screens add it to the heights of their texts.
inline constexpr double g_fontYOffset = 0;

extern const BMFont* g_whiteFont;  // the default
extern const BMFont* g_grayFont;
extern const BMFont* g_whiteSmallFont;
extern const BMFont* g_headerFont;

// The fonts above exist for as long as this does.
class Fonts {
public:
    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

private:
    BMFont white_, gray_, whiteSmall_, header_;
};

// A text anchored at the top left corner of its bounds.
BMText& NEWTEXT(Group& parent, TextValue text, Vec2 position = {}, const BMFont* font = nullptr);
// A paragraph with its origin at `position`.
Paragraph& NEWTEXT(Group& parent, TextValue text, Vec2 position, double width, const BMFont* font = nullptr);

// A text anchored at the middle of its top edge.
BMText& NEWTEXT_CENTERED(Group& parent, TextValue text, Vec2 position, const BMFont* font = nullptr, double scale = 1,
                         std::optional<Color> color = std::nullopt);
// A group of centred lines, which end about `position`.
Group& NEWTEXT_CENTERED(Group& parent, const std::vector<std::string>& lines, Vec2 position,
                        const BMFont* font = nullptr, double scale = 1, std::optional<Color> color = std::nullopt);

}  // namespace zelkor
