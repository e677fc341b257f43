/*
 * Loads the four fonts into one `Fonts` object and points the globals at its members, then builds
 * texts from them under a given parent. The builders return references to nodes that have been
 * added to the parent already. Since the globals point into `Fonts`, it has to outlive whatever
 * still reads a font through them.
 */
#include "frame/text.h"

namespace zelkor {

const BMFont* g_whiteFont;
const BMFont* g_grayFont;
const BMFont* g_whiteSmallFont;
const BMFont* g_headerFont;

namespace {
constexpr std::string_view FONT_FOLDER = "Fonts/";
}

Fonts::Fonts()
    : white_(loadBMFont("acknowledge38White.fnt", FONT_FOLDER)),
      gray_(loadBMFont("acknowledge38Gray.fnt", FONT_FOLDER)),
      whiteSmall_(loadBMFont("acknowledge35White.fnt", FONT_FOLDER)),
      header_(loadBMFont("acknowledge46White.fnt", FONT_FOLDER)) {
    // `g_BMFont` gets the white font as well, which makes that the default.
    g_BMFont = g_whiteFont = &white_;
    g_grayFont = &gray_;
    g_whiteSmallFont = &whiteSmall_;
    g_headerFont = &header_;
}

Fonts::~Fonts() {
    g_BMFont = g_whiteFont = g_grayFont = g_whiteSmallFont = g_headerFont = nullptr;
}

BMText& NEWTEXT(Group& parent, TextValue text, Vec2 position, const BMFont* font) {
    BMText& made = parent.add<BMText>(std::move(text), font);
    made.place(Anchor::TOP_LEFT, position);
    return made;
}

Paragraph& NEWTEXT(Group& parent, TextValue text, Vec2 position, double width, const BMFont* font) {
    Paragraph& made = parent.add<Paragraph>(std::move(text), width, font);
    made.setPosition(position);
    return made;
}

BMText& NEWTEXT_CENTERED(Group& parent, TextValue text, Vec2 position, const BMFont* font, double scale,
                         std::optional<Color> color) {
    BMText& made = parent.add<BMText>(std::move(text), font);
    made.place(Anchor::TOP_CENTER, position);
    made.setScale(scale);
    // Without a colour the text keeps the one it was made with.
    if (color) made.setTextColor(*color);
    return made;
}

Group& NEWTEXT_CENTERED(Group& parent, const std::vector<std::string>& lines, Vec2 position, const BMFont* font,
                        double scale, std::optional<Color> color) {
    constexpr double RISE_PER_LINE = 24;
    constexpr double LINE_SPACING = 22;

    Group& block = parent.add<Group>();
    // Starts 24 a line higher and then comes down 22 before each line. Two lines at scale 1 with y
    // = 100 start from 52 and have their centres at 74 and 96. An empty list gives an empty group.
    position.y -= static_cast<double>(lines.size()) * RISE_PER_LINE * scale;
    for (const std::string& line : lines) {
        position.y += LINE_SPACING * scale;
        // Made at scale 1 because `block` scales all lines together below. The second `place`
        // replaces the top-centre anchor with the line's centre.
        NEWTEXT_CENTERED(block, line, {}, font, 1, color).place(Anchor::CENTER, position);
    }
    block.setScale(scale);
    return block;
}

}  // namespace zelkor
