/*
 * Checks how a string becomes glyphs on the stage: decoding, kerning, the mark for what a font
 * lacks, alignment, colour, wrapping and typing. Positions are measured with a tiny font that the
 * fixture parses from text and that knows just the space, A and B, so they can be worked out by
 * hand. Tests of letters use the game's own fonts. A BMText holds glyphs, and a Paragraph holds
 * words with glyphs of their own, which is why one helper can read the positions of both.
 */
#include "frame/kitTest.h"

#include "platform/utf8.h"

namespace zelkor {
namespace {

class TextTest : public KitTest {
protected:
    // At half scale: letters 10 wide, spaces 4, lines 20 apart, and a gap of 5 between words.
    const BMFont font{parseFontFile("common lineHeight=40 base=20\n"
                                    "page id=0 file=\"acknowledge38White.png\"\n"
                                    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0\n"
                                    "char id=65 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=20 page=0\n"
                                    "char id=66 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=20 page=0\n"
                                    "kerning first=65 second=66 amount=-4\n",
                                    "Fonts/"),
                      0.5};

    // Takes glyphs as well as words, since both have a position() relative to their parent.
    template <class Part>
    static std::vector<Vec2> positions(const std::vector<Part*>& parts) {
        std::vector<Vec2> all;
        for (const Part* part : parts) all.push_back(part->position());
        return all;
    }
};

TEST_F(TextTest, KernsAcrossSpacesAndLines) {
    const BMText& text = layer.add<BMText>("A BA\nB", &font);
    // The kerning of -4 is -2 at half scale and applies to A before B. After A (10) and the space
    // (4), B would stand at 14 and is drawn back to 12; A follows at 22, unkerned. The B on the
    // next line still kerns with the A before the break, hence -2.
    EXPECT_EQ(positions(text.glyphs()), (std::vector<Vec2>{{0, -10}, {12, -10}, {22, -10}, {-2, 10}}));
}

TEST_F(TextTest, EachLetterIsDrawnWithItsOwnGlyphOrElseTheMark) {
    // The literal is split because a hex escape takes in all hex digits that follow: "\xffA" would
    // be one escape.
    const BMText& text = NEWTEXT(layer,
                                 "é日\xff"
                                 "A");
    ASSERT_EQ(text.glyphs().size(), 4);
    // Seven bytes make four letters: two for é, three for 日, a stray byte and A. 日 keeps its own
    // code although it is drawn as the mark, while the stray byte has none to keep.
    const std::vector<char32_t> letters{0xe9, 0x65e5, NOT_A_LETTER, 'A'};
    const std::vector<int> frames{*g_whiteFont->chars[0xe9]->frame, *g_whiteFont->mark->frame,
                                  *g_whiteFont->mark->frame, *g_whiteFont->chars['A']->frame};
    for (std::size_t index = 0; index < letters.size(); ++index) {
        EXPECT_EQ(text.glyphs()[index]->letter, letters[index]);
        EXPECT_EQ(text.glyphs()[index]->frame(), frames[index]);
    }

    // The mark kerns with nothing. Without one, what the font lacks is left out, and its neighbours kern.
    BMFont marked = font;
    // An advance of 12 is 6 at half scale, so B stands at 10 + 6 = 16. Without a mark, B follows A
    // directly and kerns to 8.
    marked.mark = FontFile::Glyph{.xadvance = 12, .frame = 1};
    EXPECT_EQ(positions(layer.add<BMText>("A日B", &marked).glyphs()),
              (std::vector<Vec2>{{0, -10}, {10, -10}, {16, -10}}));
    EXPECT_EQ(positions(layer.add<BMText>("A日B", &font).glyphs()), (std::vector<Vec2>{{0, -10}, {8, -10}}));
}

TEST_F(TextTest, EveryFontHasEveryLetterOfLatin1AndTheMark) {
    for (const BMFont* each : {g_whiteFont, g_grayFont, g_whiteSmallFont, g_headerFont}) {
        ASSERT_TRUE(each->mark && each->mark->frame);
        for (char32_t letter = 0xc0; letter <= 0xff; ++letter) {
            // × and ÷ are signs.
            if (letter == 0xd7 || letter == 0xf7) continue;
            EXPECT_TRUE(each->chars[letter] && each->chars[letter]->frame) << std::uint32_t{letter};
        }
        // An accented capital stands on the line of its letter and reaches above it, all of it in its glyph.
        const auto reach = [each](char32_t letter) {
            const FontFile::Glyph& glyph = *each->chars[letter];
            const double top = glyph.offset.y;
            return std::pair(top, top + each->spritesheets.at(glyph.page).frameSize(*glyph.frame).y);
        };
        EXPECT_LT(reach(0xc9).first, reach('E').first);
        EXPECT_EQ(reach(0xc9).second, reach('E').second);
        // The accent of a small "i" takes the place of its dot, where it stands over any other small letter.
        for (const auto& [letter, alike] : {std::pair{U'ì', U'à'}, {U'í', U'á'}, {U'î', U'â'}, {U'ï', U'ä'}}) {
            EXPECT_EQ(reach(letter), reach(alike)) << std::uint32_t{letter};
        }
    }
}

TEST_F(TextTest, TrailingSpacesCountAndAlignmentOutlastsAChangeOfText) {
    BMText& text = layer.add<BMText>("", &font);
    EXPECT_EQ(text.width(), 0);
    text.setAlign(TextAlign::RIGHT);
    text.setText("AA ");
    // Two letters and the trailing space are 10 + 10 + 4 = 24 wide. The alignment was set while
    // the text was still empty and must hold for the new one.
    EXPECT_EQ(text.localBounds().left, -24);
    text.setAlign(TextAlign::CENTER);
    EXPECT_EQ(text.localBounds().left, -12);
}

TEST_F(TextTest, RebuildsOnlyForANewText) {
    BMText& text = NEWTEXT(layer, 1200000.0);
    // The Ref empties when its glyph is destroyed, which tells a rebuild from a text left as it
    // was.
    const Ref glyph = text.glyphs().front();
    // The number 1200000.0 is shown without decimals, so this is the same text and the glyphs
    // stay.
    text.setText("1200000");
    EXPECT_TRUE(glyph);
    text.setText(1.292);
    EXPECT_FALSE(glyph);
    EXPECT_EQ(text.shownText(), "1.292");
}

TEST_F(TextTest, ThePowerSignKeepsItsColoursExceptInAParagraph) {
    BMText& text = NEWTEXT(layer, "5 @");
    text.setTextColor(GOLDCOLOR);
    text.isVisible = false;
    // A hidden text remembers the colour without recolouring its glyphs. They turn when setText()
    // builds new ones.
    text.setTextColor(XPCOLOR);
    EXPECT_EQ(text.glyphs().front()->fillColor, GOLDCOLOR);
    text.setText("60 @");
    EXPECT_EQ(text.glyphs().front()->fillColor, XPCOLOR);
    // The power sign is left white, which keeps the colours of its picture.
    EXPECT_EQ(text.glyphs().back()->fillColor, WHITECOLOR);

    Paragraph& paragraph = NEWTEXT(layer, "", {}, 100);
    paragraph.setTextColor(XPCOLOR);
    paragraph.setText("@");
    EXPECT_EQ(paragraph.words().front()->glyphs().front()->fillColor, XPCOLOR);
}

TEST_F(TextTest, AParagraphWrapsBetweenWords) {
    const Paragraph& paragraph = NEWTEXT(layer, "\n AA \t AA A\n\nAAAAAAA A", {}, 60, &font);
    // Leading blanks are dropped. The second word starts at 20 + 5 = 25. The third would start at
    // 50 and reach 60, which no longer fits, so it wraps to y 20. Two line breaks and the wrap of
    // a word 70 wide, more than the line holds, bring the next one to 80.
    EXPECT_EQ(positions(paragraph.words()), (std::vector<Vec2>{{0, 0}, {25, 0}, {0, 20}, {0, 80}, {0, 100}}));
}

TEST_F(TextTest, TypingBorrowsTheKeyboardAndGivesItBack) {
    int otherKeys = 0;
    // Counts the keys that reach the ordinary handler, and reports each as handled.
    g_input->onKey = [&](const KeyEvent&) { return ++otherKeys > 0; };
    std::string typed;
    // The longest text counts letters, not bytes.
    BMText& text = NEWTEXT(layer, "é");
    text.input([&](const std::string& answer) { typed = answer; }, {.max = 3});
    // x is typed and deleted, then the space and b fill the three letters, and c is refused.
    // Counted in bytes, é and the space would already be three, and b would be lost.
    for (const char* key : {"x", "deleteBack", "space", "b", "c", "enter"}) pressKey(key);
    EXPECT_EQ(typed, "é b");
    EXPECT_EQ(otherKeys, 0);

    text.input({});
    // Removing the text in the middle of typing must hand the keys back too. One key press then
    // reaches the old handler twice.
    text.remove();
    pressKey("a");
    EXPECT_EQ(otherKeys, 2);
}

}  // namespace
}  // namespace zelkor
