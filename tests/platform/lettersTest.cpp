// Lines of text broken to a width, and the letters they are drawn with.
#include "platform/display/letters.h"

#include <gmock/gmock.h>

#include <array>
#include <cctype>

#include "platform/display/stage.h"
#include "platform/utf8.h"
#include "support/platformTest.h"

namespace zelkor {
namespace {

// Every character one pixel wide, so that a width counts characters.
FontFile evenFont() {
    FontFile font;
    // Only printable ASCII gets a glyph, which is enough for the texts that are measured with this
    // font.
    for (int character = ' '; character <= '~'; ++character) font.chars[character] = FontFile::Glyph{.xadvance = 1};
    return font;
}

// takeLetter cuts the letter it returns off the front of the text, so the loop ends when nothing
// is left.
std::vector<char32_t> lettersOf(std::string_view text) {
    std::vector<char32_t> letters;
    while (!text.empty()) letters.push_back(takeLetter(text));
    return letters;
}

// An array can be compared and printed by the test library edge by edge.
std::array<double, 4> edgesOf(const Box& box) {
    return {box.left, box.top, box.right, box.bottom};
}

class LettersTest : public PlatformTest {};

TEST_F(LettersTest, ALongWordBreaksAfterItsLastSeparatorThatFitsAndOrdinaryTextBetweenWords) {
    struct Case {
        std::string_view text;
        double width;
        std::vector<std::string_view> lines;
    };
    const FontFile font = evenFont();
    for (const auto& [text, width, lines] : {
             // The address is broken after "org/" at 26 characters, as "apps/" would make 31. The
             // last part could follow "apps/" up to its second dot, 28 characters in all, but it
             // is 29 long and fits a line of its own, so it moves there whole.
             Case{"Its page is at\nhttps://store.example.org/apps/details?id=com.example.zelkor",
                  30,
                  {"Its page is at", "https://store.example.org/", "apps/", "details?id=com.example.zelkor"}},
             {"com.example.zelkor", 14, {"com.example.", "zelkor"}},
             {"one-two/three?four=five&six", 6, {"one-", "two/", "three?", "four=", "five&", "six"}},
             // It has a separator, but none on the line.
             {"Itspage.at", 5, {"Itspa", "ge.at"}},
             {"Itspageisat", 4, {"Itsp", "agei", "sat"}},
             {"Rate the well-known game", 14, {"Rate the", "well-known", "game"}},
             {"one two/three", 9, {"one", "two/three"}},
             {"short one\n\nand more", 20, {"short one", "", "and more"}},
             // A file's name stays whole where a line holds it, and a number with the name it ends.
             {"saves/secrets.json.unreadable-12.", 32, {"saves/", "secrets.json.unreadable-12."}},
             {"/home/alice/.local/share/zelkor/secrets.json.unreadable-1.",
              40,
              {"/home/alice/.local/share/zelkor/", "secrets.json.unreadable-1."}},
             {"/home/alice/.local/share/zelkor/secrets.json.unreadable-1.",
              26,
              {"/home/alice/.local/share/", "zelkor/", "secrets.json.unreadable-1."}},
             {"/a/averyveryverylongname.json", 10, {"/a/", "averyveryv", "erylongnam", "e.json"}},
             // A run of slashes stays whole, and no line holds only slashes.
             {"/home/alice/games/zelkor1//secrets.json.unreadable-1.",
              26,
              {"/home/alice/games/", "zelkor1//", "secrets.json.unreadable-1."}},
             {"/data-folder//secrets.json", 12, {"/data-", "folder//", "secrets.json"}},
             {"/tmp/zelkor-data//secrets.json", 12, {"/tmp/zelkor-", "data//", "secrets.json"}},
             {"b1../c.ba/a", 4, {"b1..", "/c.", "ba/a"}},
             {"/share/x", 6, {"/share", "/x"}},
             {"saves/secrets.json.unreadable-12.", 14, {"saves/secrets.", "json.", "unreadable-12."}},
             {"unreadable-12", 11, {"unreadable", "-12"}},
             {"unreadable-12", 12, {"unreadable-1", "2"}},
         }) {
        // The last two cases differ by one character. At 11 "unreadable-" would fit, but the
        // hyphen goes over to the next line with its number. At 12 the hyphen and the first digit
        // fit, so the line is filled and the number itself is split.
        EXPECT_THAT(breakIntoLines(font, text, width), testing::ElementsAreArray(lines)) << text << " in " << width;
    }
}

TEST_F(LettersTest, ReadsUtf8LetterByLetterAndAByteThatBeginsNoneAsALetterOfItsOwn) {
    // One of these stands for each byte that cannot be read, not for each broken sequence, so
    // three bad bytes give three.
    constexpr char32_t BAD = NOT_A_LETTER;
    struct Case {
        std::string_view text;
        std::vector<char32_t> letters;
    };
    for (const auto& [text, letters] : {
             // Letters of one, two, three and four bytes. Further down, a sequence cut short by an
             // A must not swallow it: the two bytes before it are bad and the A is still read.
             Case{"Aé日😀", {'A', 0xe9, 0x65e5, 0x1f600}},
             {"\xff", {BAD}},
             {"\x80"
              "A",
              {BAD, 'A'}},
             // Cut short, by the end or by another letter.
             {"\xc3", {BAD}},
             {"\xe6\x97"
              "A",
              {BAD, BAD, 'A'}},
             // Too long for its code point, a surrogate, and beyond the last code point.
             {"\xc0\xa9", {BAD, BAD}},
             {"\xe0\x80\xa9", {BAD, BAD, BAD}},
             {"\xed\xa0\x80", {BAD, BAD, BAD}},
             {"\xf4\x90\x80\x80", {BAD, BAD, BAD, BAD}},
             {"\xf4\x8f\xbf\xbf", {0x10ffff}},
         }) {
        EXPECT_EQ(lettersOf(text), letters) << testing::PrintToString(text);
        // Counting must agree with reading one by one, on broken text too, since the wrapping
        // cases rely on the count.
        EXPECT_EQ(letterCount(text), letters.size()) << testing::PrintToString(text);
    }
}

TEST_F(LettersTest, ALetterInAPathIsDrawnOnceWithItsGlyphOrElseTheMark) {
    const FontFile& font = g_stage->plainFont();
    // The mark's glyph and its frame are dereferenced below, so the case stops here if the font
    // has none.
    ASSERT_TRUE(font.mark && font.mark->frame);
    constexpr std::string_view HEAD = "/data/Z";
    constexpr std::string_view TAIL = "lkor/secrets.json.unreadable-1";
    const Sheet& page = font.spritesheets.at(0);
    const Vec2 pageSize = g_stage->pictures().get(page.path()).size();
    std::vector<Letter> plain;
    // The path without the extra letter is the baseline against which each path with one is
    // compared.
    addLetters(font, std::string(HEAD) + std::string(TAIL), {}, 1, plain);

    struct Case {
        std::string_view letter;
        const FontFile::Glyph* glyph;
    };
    // Gives null where the font has no glyph of its own, so that the assertion below fails instead
    // of an empty glyph being read.
    const auto own = [&font](char32_t letter) { return font.chars[letter] ? &*font.chars[letter] : nullptr; };
    for (const auto& [letter, glyph] :
         {Case{"é", own(0xe9)}, {"ñ", own(0xf1)}, {"ü", own(0xfc)}, {"日", &*font.mark}, {"\xff", &*font.mark}}) {
        ASSERT_TRUE(glyph && glyph->frame) << letter;
        const std::string path = std::string(HEAD) + std::string(letter) + std::string(TAIL);
        std::vector<Letter> drawn;
        addLetters(font, path, {}, 1, drawn);
        // Exactly one more letter than the baseline, however many bytes it has in the text. This
        // also keeps the indexing below within bounds.
        ASSERT_EQ(drawn.size(), plain.size() + 1) << letter;

        // The letters of the head are all drawn, so the one letter comes after them.
        const std::size_t at = HEAD.size();
        // Comparing the cut-out of the page tells which glyph was drawn: the letter's own or the
        // mark.
        EXPECT_EQ(edgesOf(drawn[at].pixels), edgesOf(page.framePixels(*glyph->frame, pageSize))) << letter;
        EXPECT_EQ(drawn[at].place.left, plain[at].place.left) << letter;
        // What follows the extra letter moves right by that letter's advance and by nothing else,
        // so letter index + 1 here matches letter index of the baseline.
        for (std::size_t index = at; index < plain.size(); ++index) {
            EXPECT_EQ(drawn[index + 1].place.left, plain[index].place.left + glyph->xadvance) << letter << index;
        }
        EXPECT_EQ(measure(font, path), measure(font, std::string(HEAD) + std::string(TAIL)) + glyph->xadvance);
    }
}

TEST_F(LettersTest, AWrappedPathSplitsNoLetterAndKeepsItsNumber) {
    const FontFile& font = g_stage->plainFont();
    // Mixes letters of two and three bytes, a byte that is no letter, hyphens and a number at the
    // end. It has no blanks, so a break has nothing to leave out and the lines must join up to the
    // same text.
    const std::string path = "/data/Zélkor-Spéciål-ÄÖÜ-ñ-日本-\xff/secrets.json.unreadable-1.";
    const std::size_t letters = letterCount(path);
    // From the narrowest line that can hold the number with its hyphen.
    for (double width = measure(font, "-1"); width <= measure(font, path); ++width) {
        const std::vector<std::string_view> lines = breakIntoLines(font, path, width);
        std::string joined;
        std::size_t count = 0;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const std::string_view line = lines[index];
            // A line holds more than what fits only when that is a single letter.
            if (letterCount(line) > 1) {
                // A single letter is let off because it cannot be broken further, even where it is
                // wider than the line.
                EXPECT_LE(measure(font, line), width) << line;
            }
            if (index > 0) {
                // A line that ends in a hyphen followed by one that begins with a digit would have
                // torn "-1" apart.
                EXPECT_FALSE(lines[index - 1].ends_with('-') && std::isdigit(line[0])) << line << " in " << width;
            }
            joined += line;
            count += letterCount(line);
        }
        EXPECT_EQ(joined, path) << width;
        // A letter split in two would read as two that begin none.
        EXPECT_EQ(count, letters) << width;
    }
}

// As the alert that tells where a save is kept breaks it, at any width that holds the file's name.
TEST_F(LettersTest, AFileNameInAPathStaysWholeOnItsLine) {
    const FontFile& font = g_stage->plainFont();
    struct Case {
        std::string_view folder;
        std::string_view name;
    };
    // The folders hold hyphens, dots and a blank of their own, which offer places to break before
    // the name is reached.
    for (const auto& [folder, name] : {
             Case{"/home/alice/.local/share/zelkor/", "secrets.json.unreadable-1."},
             {"/home/alice/.local/share/zelkor/", "secrets.json.bak.unreadable-12."},
             {"/tmp/zelkor-Eez6He/", "box.json.unreadable-1."},
             {"/home/bob/saves/Zélkor Spéciål/", "secrets.json.unreadable-3."},
             {"/media/usb-stick/games.backup/z/", "secrets.json.unreadable-999."},
         }) {
        // The sentence in front puts ordinary breaks between words and breaks inside the path into
        // one text.
        const std::string text = "The latest is kept as " + std::string(folder) + std::string(name);
        // Starts at the width of the name, since a narrower line could not hold it whole, and goes
        // on until the text fits on one line.
        for (double width = measure(font, name); width <= measure(font, text); ++width) {
            const std::vector<std::string_view> lines = breakIntoLines(font, text, width);
            // Only the end of the last line is compared, because a wide line has room for some of
            // the folder before the name.
            EXPECT_TRUE(lines.back().ends_with(name)) << testing::PrintToString(lines) << " in " << width;
        }
    }
}

TEST_F(LettersTest, LinesMakeRoomForALetterAboveTheCapitalsOnlyWhereTheLineAboveReachesLow) {
    const FontFile& font = g_stage->plainFont();
    // Offsets grow downwards, so this is how much higher the accented capital É (0xc9) reaches
    // than a plain E.
    const double rise = font.chars['E']->offset.y - font.chars[0xc9]->offset.y;
    EXPECT_GT(rise, 0);
    struct Case {
        std::vector<std::string_view> lines;
        double extra;
    };
    // Room is added only where a line with letters that hang low, as in "gypsy", stands directly
    // above one with an accented capital. Turned round, or with an empty line between them, the
    // two do not meet, and "Eric" has nothing that hangs low.
    for (const auto& [lines, extra] : {
             Case{{"gypsy", "Eric"}, 0},
             {{"Eric", "Éric"}, 0},
             {{"Éric", "gypsy"}, 0},
             {{"gypsy", "Éric"}, rise},
             {{"Éric", "gypsy", "", "Éric"}, 0},
             {{"Zélkor", "日"}, 0},
         }) {
        // One spacing serves the whole text, so a single meeting pair widens it by the full rise.
        EXPECT_EQ(lineSpacing(font, lines), font.lineHeight + extra) << testing::PrintToString(lines);
    }
}

}  // namespace
}  // namespace zelkor
