/*
 * Feeds font descriptions, written out as text, to parseFontFile and checks the glyphs, sheets and
 * kernings that it returns, then the texts that it must refuse. HEAD and charLine supply a valid
 * beginning and valid glyph lines, so that a case spells out only what matters to it.
 */
#include "platform/display/fontFile.h"

#include <gmock/gmock.h>

#include "platform/utf8.h"

namespace zelkor {
namespace {

// Holds a quoted name with a blank, both kinds of line ending and an indented line. What follows
// !stop must not count, or the line height would be 99.
const std::string HEAD =
    "info face=\"Two Words\" size=36 base=1 outline=2\r\n"
    "  common lineHeight=32 base=16 !stop lineHeight=99\r\n"
    "page id=0 file=\"a b.png\"\n";

std::string charLine(const std::string& fields) {
    // The given fields come last because a later value replaces an earlier one: "width=0"
    // overrides the 10.
    return "char x=2 y=4 width=10 height=20 xoffset=1 yoffset=-4 xadvance=8 page=0 " + fields + "\n";
}

TEST(FontFileTest, ReadsMetricsGlyphsTheMarkAndKerningAndSkipsWideCharacters) {
    const FontFile font =
        parseFontFile(HEAD + "chars count=5\n" + charLine("id=32 width=0") + charLine("id=321") + charLine("id=66") +
                          charLine("id=255 height=7") + charLine("id=65533 xadvance=9") +
                          "kerning first=321 second=66 amount=5\nkerning first=66 second=255 amount=-2\n"
                          "kerning first=66 second=65533 amount=1",
                      "Fonts/");
    EXPECT_EQ(font.lineHeight, 32);
    EXPECT_EQ(font.base, 16);
    EXPECT_EQ(font.outline, 2);
    // A glyph of no width is kept for its advance but gets no frame.
    EXPECT_FALSE(font.chars[' ']->frame);
    EXPECT_FALSE(font.chars['A']) << "321 must not wrap round to 65";
    EXPECT_EQ(font.chars['B']->offset, Vec2(1, -4));
    // Frames are numbered from 1 over the glyphs that are cut out: B, 255, then the mark.
    EXPECT_EQ(font.chars[255]->frame, 2);
    EXPECT_EQ(font.spritesheets.at(0).path(), "Fonts/a b.png");
    EXPECT_EQ(font.spritesheets.at(0).frameSize(2), Vec2(10, 7));
    // Pairs that name 321 or 65533 are dropped.
    EXPECT_THAT(font.kernings, testing::ElementsAre(testing::Pair(testing::Pair('B', 255), -2)));
    // It stands for whatever has no glyph of its own.
    EXPECT_EQ(font.mark->frame, 3);
    EXPECT_EQ(font.glyphOf('B'), &*font.chars['B']);
    for (const char32_t letter : {U'A', U'\t', U'日', NOT_A_LETTER}) EXPECT_EQ(font.glyphOf(letter), &*font.mark);
}

TEST(FontFileTest, AMalformedOrMissingFileIsAnError) {
    for (const std::string& text :
         {std::string(), HEAD + "char id=65", HEAD + charLine("id=65 page=3"), HEAD + charLine("id=x"),
          HEAD + charLine("id=65 width=nan"), HEAD + "page id=2000000000 file=b", HEAD + "page id=1 file=\"unclosed"}) {
        EXPECT_THROW(parseFontFile(text, ""), Error) << text;
    }
    EXPECT_THAT([] { readFontFile("Fonts/", "none.fnt"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Fonts/none.fnt")));
}

}  // namespace
}  // namespace zelkor
