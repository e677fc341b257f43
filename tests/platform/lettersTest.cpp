// Lines of text broken to a width.
#include "platform/display/letters.h"

#include <gmock/gmock.h>

namespace zelkor {
namespace {

// Every character one pixel wide, so that a width counts characters.
FontFile evenFont() {
    FontFile font;
    for (int character = ' '; character <= '~'; ++character) font.chars[character] = FontFile::Glyph{.xadvance = 1};
    return font;
}

TEST(LettersTest, ALongWordBreaksAfterItsLastSeparatorThatFitsAndOrdinaryTextBetweenWords) {
    struct Case {
        std::string_view text;
        double width;
        std::vector<std::string_view> lines;
    };
    const FontFile font = evenFont();
    for (const auto& [text, width, lines] : {
             Case{"Its page is at\nhttps://store.example.org/apps/details?id=com.example.zelkor",
                  30,
                  {"Its page is at", "https://store.example.org/", "apps/details?id=com.example.", "zelkor"}},
             {"com.example.zelkor", 14, {"com.example.", "zelkor"}},
             {"one-two/three?four=five&six", 6, {"one-", "two/", "three?", "four=", "five&", "six"}},
             // It has a separator, but none on the line.
             {"Itspage.at", 5, {"Itspa", "ge.at"}},
             {"Itspageisat", 4, {"Itsp", "agei", "sat"}},
             {"Rate the well-known game", 14, {"Rate the", "well-known", "game"}},
             {"one two/three", 9, {"one", "two/three"}},
             {"short one\n\nand more", 20, {"short one", "", "and more"}},
         }) {
        EXPECT_THAT(breakIntoLines(font, text, width), testing::ElementsAreArray(lines)) << text << " in " << width;
    }
}

}  // namespace
}  // namespace zelkor
