#include "frame/kitTest.h"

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

    template <class Part>
    static std::vector<Vec2> positions(const std::vector<Part*>& parts) {
        std::vector<Vec2> all;
        for (const Part* part : parts) all.push_back(part->position());
        return all;
    }
};

TEST_F(TextTest, KernsAcrossSpacesAndLinesAndSkipsUnknownCharacters) {
    const BMText& text = layer.add<BMText>(
        "A \xff"
        "BA\nB",
        &font);
    EXPECT_EQ(positions(text.glyphs()), (std::vector<Vec2>{{0, -10}, {12, -10}, {22, -10}, {-2, 10}}));
}

TEST_F(TextTest, TrailingSpacesCountAndAlignmentOutlastsAChangeOfText) {
    BMText& text = layer.add<BMText>("", &font);
    EXPECT_EQ(text.width(), 0);
    text.setAlign(TextAlign::RIGHT);
    text.setText("AA ");
    EXPECT_EQ(text.localBounds().left, -24);
    text.setAlign(TextAlign::CENTER);
    EXPECT_EQ(text.localBounds().left, -12);
}

TEST_F(TextTest, RebuildsOnlyForANewText) {
    BMText& text = NEWTEXT(layer, 1200000.0);
    const Ref glyph = text.glyphs().front();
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
    text.setTextColor(XPCOLOR);
    EXPECT_EQ(text.glyphs().front()->fillColor, GOLDCOLOR);
    text.setText("60 @");
    EXPECT_EQ(text.glyphs().front()->fillColor, XPCOLOR);
    EXPECT_EQ(text.glyphs().back()->fillColor, WHITECOLOR);

    Paragraph& paragraph = NEWTEXT(layer, "", {}, 100);
    paragraph.setTextColor(XPCOLOR);
    paragraph.setText("@");
    EXPECT_EQ(paragraph.words().front()->glyphs().front()->fillColor, XPCOLOR);
}

TEST_F(TextTest, AParagraphWrapsBetweenWords) {
    const Paragraph& paragraph = NEWTEXT(layer, "\n AA \t AA A\n\nAAAAAAA A", {}, 60, &font);
    EXPECT_EQ(positions(paragraph.words()), (std::vector<Vec2>{{0, 0}, {25, 0}, {0, 20}, {0, 80}, {0, 100}}));
}

TEST_F(TextTest, TypingBorrowsTheKeyboardAndGivesItBack) {
    int otherKeys = 0;
    g_input->onKey = [&](const KeyEvent&) { return ++otherKeys > 0; };
    std::string typed;
    BMText& text = NEWTEXT(layer, "a");
    text.input([&](const std::string& answer) { typed = answer; }, {.max = 3});
    for (const char* key : {"x", "deleteBack", "space", "b", "c", "enter"}) pressKey(key);
    EXPECT_EQ(typed, "a b");
    EXPECT_EQ(otherKeys, 0);

    text.input({});
    text.remove();
    pressKey("a");
    EXPECT_EQ(otherKeys, 2);
}

}  // namespace
}  // namespace zelkor
