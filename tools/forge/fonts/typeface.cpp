/*
 * Turns text drawings into the letter shapes of the font. The specimens hold letters side by side;
 * their rows are dealt out to the letters, and each pile becomes a white picture whose colours the
 * caller chooses later. Accented and struck letters are then composed from those pictures, so the
 * drawn letters must be finished first. A shape comes with its rise, the number of rows it reaches
 * above the top of the capitals, which lets the caller keep all letters on one line. The box for
 * an unknown letter and the power sign are separate functions, because they have no place in the
 * map.
 */
#include "fonts/typeface.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace forge {
namespace {

// Letters drawn side by side, each from the top of the capitals down.
struct Specimen {
    // In the order of the columns of `drawing`. One element is one letter here, which would not
    // hold for "Æ" in UTF-8.
    std::u32string_view characters;
    // Whitespace separates the pieces, so the indentation does not matter, but an empty square
    // must be a dot. A space inside a letter would shift all the pieces after it to the wrong
    // letters.
    std::string_view drawing;
};

// Each full row needs one piece for every character, including those that are blank there, as in
// the row for the tail of "Q". Within a letter, all pieces should be equally wide. A character
// belongs in one specimen only, or its rows from both would be joined into one tall letter. There
// is no space and no "@" here: the font builder enters those itself before it adds these shapes,
// and an entry here would replace its own.
constexpr Specimen SPECIMENS[] = {
    {U"ABCDEFGHI", R"(
        ..XXXX.. XXXXXX.. ..XXXXX. XXXXXX.. XXXXXXX XXXXXXX ..XXXXX. XX....XX XXXX
        .XXXXXX. XXXXXXX. .XXXXXXX XXXXXXX. XXXXXXX XXXXXXX .XXXXXXX XX....XX XXXX
        XXX..XXX XX...XX. XXX...XX XX...XXX XX..... XX..... XXX...XX XX....XX .XX.
        XX....XX XX...XX. XX...... XX....XX XX..... XX..... XX...... XX....XX .XX.
        XX....XX XXXXXX.. XX...... XX....XX XXXXXX. XXXXXX. XX...... XXXXXXXX .XX.
        XXXXXXXX XXXXXXX. XX...... XX....XX XXXXXX. XXXXXX. XX..XXXX XXXXXXXX .XX.
        XXXXXXXX XX....XX XX...... XX....XX XX..... XX..... XX..XXXX XX....XX .XX.
        XX....XX XX....XX XX...... XX....XX XX..... XX..... XX....XX XX....XX .XX.
        XX....XX XX....XX XXX...XX XX...XXX XX..... XX..... XXX...XX XX....XX .XX.
        XX....XX XXXXXXXX .XXXXXXX XXXXXXX. XXXXXXX XX..... .XXXXXXX XX....XX XXXX
        XX....XX XXXXXXX. ..XXXXX. XXXXXX.. XXXXXXX XX..... ..XXXXX. XX....XX XXXX
    )"},
    {U"JKLMNOPQR", R"(
        ...XXXX XX....XX XX..... XX......XX XX....XX ..XXXX.. XXXXXXX. ..XXXX.. XXXXXXX.
        ...XXXX XX...XXX XX..... XXX....XXX XXX...XX .XXXXXX. XXXXXXXX .XXXXXX. XXXXXXXX
        .....XX XX..XXX. XX..... XXXX..XXXX XXX...XX XXX..XXX XX....XX XXX..XXX XX....XX
        .....XX XX.XXX.. XX..... XXXXXXXXXX XXXX..XX XX....XX XX....XX XX....XX XX....XX
        .....XX XXXXX... XX..... XX.XXXX.XX XXXXX.XX XX....XX XX....XX XX....XX XX....XX
        .....XX XXXXX... XX..... XX..XX..XX XX.XXXXX XX....XX XXXXXXXX XX....XX XXXXXXX.
        .....XX XXXXXX.. XX..... XX......XX XX..XXXX XX....XX XXXXXXX. XX....XX XXXXXX..
        XX...XX XX..XXX. XX..... XX......XX XX...XXX XX....XX XX...... XX.XX.XX XX..XXX.
        XX...XX XX...XXX XX..... XX......XX XX...XXX XXX..XXX XX...... XXXXXXXX XX...XXX
        XXXXXXX XX....XX XXXXXXX XX......XX XX....XX .XXXXXX. XX...... .XXXXXX. XX....XX
        .XXXXX. XX....XX XXXXXXX XX......XX XX....XX ..XXXX.. XX...... ..XXXXXX XX....XX
        ....... ........ ....... .......... ........ ........ ........ ......XX ........
    )"},
    {U"STUVWXYZ", R"(
        .XXXXXX. XXXXXXXX XX....XX XX....XX XX......XX XX....XX XX....XX XXXXXXXX
        XXXXXXXX XXXXXXXX XX....XX XX....XX XX......XX XX....XX XX....XX XXXXXXXX
        XX....XX ...XX... XX....XX XX....XX XX......XX XXX..XXX XX....XX .....XXX
        XXX..... ...XX... XX....XX XX....XX XX......XX .XXXXXX. XXX..XXX ....XXX.
        XXXXXX.. ...XX... XX....XX XX....XX XX..XX..XX ..XXXX.. .XXXXXX. ...XXX..
        .XXXXXX. ...XX... XX....XX XXX..XXX XX..XX..XX ..XXXX.. ..XXXX.. ..XXX...
        ....XXXX ...XX... XX....XX .XX..XX. XX.XXXX.XX .XXXXXX. ...XX... .XXX....
        ......XX ...XX... XX....XX .XXXXXX. XXXXXXXXXX XXX..XXX ...XX... XXX.....
        XX....XX ...XX... XXX..XXX ..XXXX.. XXXX..XXXX XX....XX ...XX... XX......
        XXXXXXXX ...XX... .XXXXXX. ..XXXX.. XXX....XXX XX....XX ...XX... XXXXXXXX
        .XXXXXX. ...XX... ..XXXX.. ...XX... XX......XX XX....XX ...XX... XXXXXXXX
    )"},
    {U"abcdefghijklm", R"(
        ....... XX..... ...... .....XX ....... ..XXXX ....... XX..... XX ..XX XX..... XX. ..........
        ....... XX..... ...... .....XX ....... .XXXXX ....... XX..... XX ..XX XX..... XX. ..........
        ....... XX..... ...... .....XX ....... .XX... ....... XX..... .. .... XX..... XX. ..........
        .XXXXX. XX.XXX. .XXXXX .XXXXXX .XXXXX. XXXXX. .XXXXXX XX.XXX. XX ..XX XX...XX XX. XXXXX.XXX.
        .XXXXXX XXXXXXX XXXXXX XXXXXXX XXXXXXX XXXXX. XXXXXXX XXXXXXX XX ..XX XX..XXX XX. XXXXXXXXXX
        .....XX XXX..XX XX.... XX...XX XX...XX .XX... XX...XX XXX..XX XX ..XX XX.XXX. XX. XX..XX..XX
        .XXXXXX XX...XX XX.... XX...XX XXXXXXX .XX... XX...XX XX...XX XX ..XX XXXXX.. XX. XX..XX..XX
        XXXXXXX XX...XX XX.... XX...XX XXXXXX. .XX... XX...XX XX...XX XX ..XX XXXXX.. XX. XX..XX..XX
        XX...XX XX...XX XX.... XX..XXX XX..... .XX... XXXXXXX XX...XX XX ..XX XX.XXX. XX. XX..XX..XX
        XXXXXXX XXXXXXX XXXXXX XXXXXXX XXXXXXX .XX... .XXXXXX XX...XX XX ..XX XX..XXX XXX XX..XX..XX
        .XXX.XX XXXXXX. .XXXXX .XXX.XX .XXXXX. .XX... .....XX XX...XX XX ..XX XX...XX .XX XX..XX..XX
        ....... ....... ...... ....... ....... ...... .....XX ....... .. ..XX ....... ... ..........
        ....... ....... ...... ....... ....... ...... .XXXXXX ....... .. XXXX ....... ... ..........
        ....... ....... ...... ....... ....... ...... .XXXXX. ....... .. XXX. ....... ... ..........
    )"},
    {U"nopqrstuvwxyz", R"(
        ....... ....... ....... ....... ...... ...... ..... ....... ....... .......... ....... ....... .......
        ....... ....... ....... ....... ...... ...... .XX.. ....... ....... .......... ....... ....... .......
        ....... ....... ....... ....... ...... ...... .XX.. ....... ....... .......... ....... ....... .......
        XX.XXX. .XXXXX. XX.XXX. .XXXXXX XX.XXX .XXXXX XXXXX XX...XX XX...XX XX......XX XX...XX XX...XX XXXXXXX
        XXXXXXX XXXXXXX XXXXXXX XXXXXXX XXXXXX XXXXXX XXXXX XX...XX XX...XX XX..XX..XX XXX.XXX XX...XX XXXXXXX
        XXX..XX XX...XX XXX..XX XX...XX XXX... XX.... .XX.. XX...XX XX...XX XX..XX..XX .XXXXX. XX...XX ...XXX.
        XX...XX XX...XX XX...XX XX...XX XX.... XXXXX. .XX.. XX...XX XX...XX XX..XX..XX ..XXX.. XX...XX ..XXX..
        XX...XX XX...XX XX...XX XX...XX XX.... .XXXXX .XX.. XX...XX XXX.XXX XX..XX..XX ..XXX.. XX...XX .XXX...
        XX...XX XX...XX XX...XX XX...XX XX.... ....XX .XX.. XX..XXX .XXXXX. XX..XX..XX .XXXXX. XXXXXXX XXX....
        XX...XX XXXXXXX XXXXXXX XXXXXXX XX.... XXXXXX .XXXX XXXXXXX ..XXX.. XXXXXXXXXX XXX.XXX .XXXXXX XXXXXXX
        XX...XX .XXXXX. XXXXXX. .XXXXXX XX.... XXXXX. ..XXX .XXX.XX ...X... .XXX..XXX. XX...XX .....XX XXXXXXX
        ....... ....... XX..... .....XX ...... ...... ..... ....... ....... .......... ....... .....XX .......
        ....... ....... XX..... .....XX ...... ...... ..... ....... ....... .......... ....... .XXXXXX .......
        ....... ....... XX..... .....XX ...... ...... ..... ....... ....... .......... ....... .XXXXX. .......
    )"},
    {U"0123456789", R"(
        .XXXXX. ..XX.. .XXXXX. .XXXXX. ...XXX. XXXXXXX ..XXXX. XXXXXXX .XXXXX. .XXXXX.
        XXXXXXX .XXX.. XXXXXXX XXXXXXX ..XXXX. XXXXXXX .XXXXX. XXXXXXX XXXXXXX XXXXXXX
        XX...XX XXXX.. XX...XX XX...XX .XXXXX. XX..... XXX.... .....XX XX...XX XX...XX
        XX...XX ..XX.. .....XX .....XX XXX.XX. XX..... XX..... ....XXX XX...XX XX...XX
        XX...XX ..XX.. ....XXX ..XXXX. XX..XX. XXXXXX. XXXXXX. ....XX. .XXXXX. XX...XX
        XX...XX ..XX.. ..XXXX. ..XXXXX XX..XX. XXXXXXX XXXXXXX ...XXX. XXXXXXX XXXXXXX
        XX...XX ..XX.. .XXXX.. .....XX XXXXXXX .....XX XX...XX ...XX.. XX...XX .XXXXXX
        XX...XX ..XX.. XXX.... .....XX XXXXXXX .....XX XX...XX ..XXX.. XX...XX .....XX
        XX...XX ..XX.. XX..... XX...XX ....XX. XX...XX XX...XX ..XX... XX...XX ....XXX
        XXXXXXX XXXXXX XXXXXXX XXXXXXX ....XX. XXXXXXX XXXXXXX ..XX... XXXXXXX .XXXXX.
        .XXXXX. XXXXXX XXXXXXX .XXXXX. ....XX. .XXXXX. .XXXXX. ..XX... .XXXXX. .XXXX..
    )"},
    {U"!\"#$%&'()*+,-./", R"(
        XXX XX.XX ........ ...XX... .XX....XX ..XXXX... XX ..XX XX.. ...... ...... ... ..... .. ....XX
        XXX XX.XX .XX..XX. .XXXXXXX XXXX..XXX .XXXXXX.. XX .XXX XXX. XX..XX ...... ... ..... .. ....XX
        XXX XX.XX .XX..XX. XXXXXXXX XXXX..XX. .XX..XX.. XX .XX. .XX. .XXXX. ...... ... ..... .. ...XXX
        XXX XX.XX XXXXXXXX XX.XX... .XX..XXX. .XXXXXX.. XX XX.. ..XX XXXXXX ..XX.. ... ..... .. ...XX.
        XXX ..... XXXXXXXX XXXXXXX. ....XXX.. ..XXXX... .. XX.. ..XX .XXXX. ..XX.. ... ..... .. ..XXX.
        XXX ..... .XX..XX. .XXXXXXX ...XXX... .XXXXX.XX .. XX.. ..XX XX..XX XXXXXX ... XXXXX .. ..XX..
        .X. ..... XXXXXXXX ...XX.XX ..XXX.... XXX.XXXXX .. XX.. ..XX ...... XXXXXX ... XXXXX .. .XXX..
        ... ..... XXXXXXXX ...XX.XX .XXX..XX. XX...XXX. .. XX.. ..XX ...... ..XX.. ... ..... .. .XX...
        XXX ..... .XX..XX. XXXXXXXX .XX..XXXX XX...XXX. .. XX.. ..XX ...... ..XX.. ... ..... .. XXX...
        XXX ..... .XX..XX. XXXXXXX. XXX..XXXX XXXXXXXXX .. .XX. .XX. ...... ...... .XX ..... XX XX....
        XXX ..... ........ ...XX... XX....XX. .XXXXX.XX .. .XXX XXX. ...... ...... .XX ..... XX XX....
        ... ..... ........ ........ ......... ......... .. ..XX XX.. ...... ...... .XX ..... .. ......
        ... ..... ........ ........ ......... ......... .. .... .... ...... ...... XX. ..... .. ......
    )"},
    {U":;<=>?[\\]^_`{|}~", R"(
        .. ... ...... ...... ...... .XXXXX. XXXX XX.... XXXX ..XX.. ....... XX. ..XXX XX XXX.. ........
        .. ... ...... ...... ...... XXXXXXX XXXX XX.... XXXX .XXXX. ....... XXX .XXXX XX XXXX. ........
        .. ... ...XXX ...... XXX... XX...XX XX.. XXX... ..XX XXXXXX ....... .XX .XX.. XX ..XX. ........
        XX .XX ..XXX. XXXXXX .XXX.. .....XX XX.. .XX... ..XX XX..XX ....... ... .XX.. XX ..XX. ........
        XX .XX .XXX.. XXXXXX ..XXX. ...XXXX XX.. .XXX.. ..XX ...... ....... ... .XX.. XX ..XX. .XXX..XX
        .. ... XXX... ...... ...XXX ..XXXX. XX.. ..XX.. ..XX ...... ....... ... XX... XX ...XX XXXXXXXX
        .. ... .XXX.. ...... ..XXX. ..XX... XX.. ..XXX. ..XX ...... ....... ... XX... XX ...XX XX..XXX.
        .. ... ..XXX. XXXXXX .XXX.. ....... XX.. ...XX. ..XX ...... ....... ... .XX.. XX ..XX. ........
        XX ... ...XXX XXXXXX XXX... ....... XX.. ...XXX ..XX ...... ....... ... .XX.. XX ..XX. ........
        XX .XX ...... ...... ...... ..XX... XX.. ....XX ..XX ...... ....... ... .XX.. XX ..XX. ........
        .. .XX ...... ...... ...... ..XX... XXXX ....XX XXXX ...... ....... ... .XXXX XX XXXX. ........
        .. .XX ...... ...... ...... ....... XXXX ...... XXXX ...... XXXXXXX ... ..XXX XX XXX.. ........
        .. XX. ...... ...... ...... ....... .... ...... .... ...... XXXXXXX ... ..... XX ..... ........
    )"},
    // Of their own, beyond ASCII; the lowercase and the signs from the top of an ascender down to the foot of a
    // descender.
    {U"ÆÐÞ", R"(
        ..XXXXXXXXX .XXXXXX.. XX......
        .XXXXXXXXXX .XXXXXXX. XX......
        XXX..XX.... .XX...XXX XXXXXXX.
        XX...XX.... .XX....XX XXXXXXXX
        XX...XX.... XXXXX..XX XX....XX
        XXXXXXXXXX. XXXXX..XX XX....XX
        XXXXXXXXXX. .XX....XX XXXXXXXX
        XX...XX.... .XX....XX XXXXXXX.
        XX...XX.... .XX...XXX XX......
        XX...XXXXXX .XXXXXXX. XX......
        XX...XXXXXX .XXXXXX.. XX......
    )"},
    {U"æðþßµ", R"(
        ........... .XX.XX. XX..... .XXXX.. .......
        ........... ..XXX.. XX..... XXXXXX. .......
        ........... .XX.XX. XX..... XX..XX. .......
        .XXXX.XXXX. .....XX XX.XXX. XX..XX. XX...XX
        .XXXXXXXXXX .XXXXXX XXXXXXX XX.XX.. XX...XX
        ....XXX..XX XXXXXXX XXX..XX XX.XXX. XX...XX
        .XXXXXXXXXX XX...XX XX...XX XX...XX XX...XX
        XXXXXXXXXX. XX...XX XX...XX XX...XX XX...XX
        XX..XXX.... XX...XX XX...XX XX...XX XX..XXX
        XXXXXXXXXXX XXXXXXX XXXXXXX XX.XXXX XXXXXXX
        .XXX.XXXXX. .XXXXX. XXXXXX. XX.XXX. XXXXXXX
        ........... ....... XX..... ....... XX.....
        ........... ....... XX..... ....... XX.....
        ........... ....... XX..... ....... XX.....
    )"},
    {U"¡¢£¤¥¦§©ª«¬®¯±²³¶·¹º»¿×÷", R"(
        ... ...... ..XXXX. ....... XX....XX XX .XXXX. ......... XXXX. ........ ...... ......... XXXXX ...... XXXX. XXXX. .XXXXXX .. .XX. .XXX. ........ ....... ...... ......
        ... ...... .XXXXXX ....... XX....XX XX XX..XX ..XXXXX.. ...XX ........ ...... ..XXXXX.. XXXXX ...... ...XX ...XX XXXX.XX .. XXX. XX.XX ........ ....... ...... ......
        ... ...XX. .XX..XX XX...XX XXX..XXX XX XX.... .X.....X. .XXXX ........ ...... .X.....X. ..... ..XX.. .XXX. .XXX. XXXX.XX .. .XX. XX.XX ........ ....... ...... ..XX..
        XXX .XXXXX .XX.... .XXXXX. .XXXXXX. XX .XXX.. X..XXXX.X XX.XX ........ ...... X.XXXX..X ..... ..XX.. XX... ...XX .XXX.XX .. .XX. XX.XX ........ ...XX.. XX..XX ..XX..
        XXX XXXXXX .XX.... .XX.XX. ..XXXX.. XX XX.XX. X.XX....X .XXXX ..XX..XX XXXXXX X.XX.XX.X ..... XXXXXX XXXXX XXXX. ..XX.XX .. XXXX .XXX. XX..XX.. ...XX.. .XXXX. ......
        ... XX.XX. XXXXX.. .X...X. XXXXXXXX .. XX..XX X.XX....X ..... .XX..XX. XXXXXX X.XXXX..X ..... XXXXXX ..... ..... ..XX.XX XX .... ..... .XX..XX. ....... ..XX.. XXXXXX
        .X. XX.XX. XXXXX.. .XX.XX. ...XX... .. .XX.XX X.XX....X XXXXX XX..XX.. ....XX X.XX.XX.X ..... ..XX.. ..... ..... ..XX.XX XX .... XXXXX ..XX..XX ....... .XXXX. XXXXXX
        XXX XX.XX. .XX.... .XXXXX. XXXXXXXX XX ..XXX. X..XXXX.X ..... .XX..XX. ....XX X.XX.XX.X ..... ..XX.. ..... ..... ..XX.XX .. .... ..... .XX..XX. ...XX.. XX..XX ......
        XXX XX.XX. .XX.... XX...XX ...XX... XX ....XX .X.....X. ..... ..XX..XX ...... .X.....X. ..... ...... ..... ..... ..XX.XX .. .... ..... XX..XX.. .XXXX.. ...... ..XX..
        XXX XXXXXX XXXXXXX ....... ...XX... XX XX..XX ..XXXXX.. ..... ........ ...... ..XXXXX.. ..... XXXXXX ..... ..... ..XX.XX .. .... ..... ........ XXXX... ...... ..XX..
        XXX .XXXXX XXXXXXX ....... ...XX... XX .XXXX. ......... ..... ........ ...... ......... ..... XXXXXX ..... ..... ..XX.XX .. .... ..... ........ XX..... ...... ......
        XXX ...XX. ....... ....... ........ XX ...... ......... ..... ........ ...... ......... ..... ...... ..... ..... ....... .. .... ..... ........ XX...XX ...... ......
        XXX ...... ....... ....... ........ XX ...... ......... ..... ........ ...... ......... ..... ...... ..... ..... ....... .. .... ..... ........ XXXXXXX ...... ......
        ... ...... ....... ....... ........ .. ...... ......... ..... ........ ...... ......... ..... ...... ..... ..... ....... .. .... ..... ........ .XXXXX. ...... ......
    )"},
};

// Drawn once for every letter that bears it, in two widths, so that it centres on a letter of either an even or an
// odd width.
struct Accent {
    // Rows are separated by spaces instead of line breaks: "..XX .XX." is two rows of four
    // squares.
    std::string_view even;
    // Also the form that is used when the accent stands alone.
    std::string_view odd;
    // Rows kept clear between it and its letter.
    int gap = 1;
    // `gap` then counts downwards from the letter's foot.
    bool isBelow = false;
};

// Together with its gap of 1, a mark of two rows takes three rows, which is just what is clear
// above a small letter such as "a". A taller mark would make small letters rise above the
// capitals' top too. The ring, with three rows and no gap, comes to the same sum.
constexpr Accent ACUTE{"..XX .XX.", ".XX XX."};
constexpr Accent GRAVE{"XX.. .XX.", "XX. .XX"};
constexpr Accent CIRCUMFLEX{".XXXX. XX..XX", ".XXX. XX.XX"};
constexpr Accent TILDE{".XXX..XX XX..XXX.", ".XXX.XX XX.XXX."};
// The two widths differ only in the space between the dots, two squares or three.
constexpr Accent DIAERESIS{"XX..XX XX..XX", "XX...XX XX...XX"};
// It sits on its letter, as it would not fit above a capital with a row between.
constexpr Accent RING{".XXXX. XX..XX .XXXX.", ".XXX. XX.XX .XXX.", 0};
// It hangs from the letter's foot without a gap. Both forms are the same and four wide, which
// centres exactly on "C" and "c", with widths of 8 and 6.
constexpr Accent CEDILLA{".XX. ..XX XXX.", ".XX. ..XX XXX.", 0, true};

// A letter made of another one and an accent; without an accent, the letter is struck through, as "Ø" is.
struct Composed {
    // Overwrites any drawn shape of the same character, as the composed letters are entered last.
    char32_t letter;
    // Must be drawn in a specimen or be `DOTLESS_I`; anything else makes the lookup throw.
    char32_t base;
    // Points to one of the constants above, so nothing owns or frees it.
    const Accent* accent;
};

// Serves as a marker for the base in the table below. The letter itself is not entered in the map,
// so the font has no glyph for it.
constexpr char32_t DOTLESS_I = U'ı';

// No base is itself a composed letter, so the order of the rows does not matter. Together with the
// specimens they fill the range from "À" to "ÿ", in which the font builder throws on a gap;
// removing a row would stop it.
constexpr Composed COMPOSED[] = {
    {U'À', 'A', &GRAVE},
    {U'Á', 'A', &ACUTE},
    {U'Â', 'A', &CIRCUMFLEX},
    {U'Ã', 'A', &TILDE},
    {U'Ä', 'A', &DIAERESIS},
    {U'Å', 'A', &RING},
    {U'Ç', 'C', &CEDILLA},
    {U'È', 'E', &GRAVE},
    {U'É', 'E', &ACUTE},
    {U'Ê', 'E', &CIRCUMFLEX},
    {U'Ë', 'E', &DIAERESIS},
    {U'Ì', 'I', &GRAVE},
    {U'Í', 'I', &ACUTE},
    {U'Î', 'I', &CIRCUMFLEX},
    {U'Ï', 'I', &DIAERESIS},
    {U'Ñ', 'N', &TILDE},
    {U'Ò', 'O', &GRAVE},
    {U'Ó', 'O', &ACUTE},
    {U'Ô', 'O', &CIRCUMFLEX},
    {U'Õ', 'O', &TILDE},
    {U'Ö', 'O', &DIAERESIS},
    {U'Ø', 'O', nullptr},
    {U'Ù', 'U', &GRAVE},
    {U'Ú', 'U', &ACUTE},
    {U'Û', 'U', &CIRCUMFLEX},
    {U'Ü', 'U', &DIAERESIS},
    {U'Ý', 'Y', &ACUTE},
    {U'à', 'a', &GRAVE},
    {U'á', 'a', &ACUTE},
    {U'â', 'a', &CIRCUMFLEX},
    {U'ã', 'a', &TILDE},
    {U'ä', 'a', &DIAERESIS},
    {U'å', 'a', &RING},
    {U'ç', 'c', &CEDILLA},
    {U'è', 'e', &GRAVE},
    {U'é', 'e', &ACUTE},
    {U'ê', 'e', &CIRCUMFLEX},
    {U'ë', 'e', &DIAERESIS},
    {U'ì', DOTLESS_I, &GRAVE},
    {U'í', DOTLESS_I, &ACUTE},
    {U'î', DOTLESS_I, &CIRCUMFLEX},
    {U'ï', DOTLESS_I, &DIAERESIS},
    {U'ñ', 'n', &TILDE},
    {U'ò', 'o', &GRAVE},
    {U'ó', 'o', &ACUTE},
    {U'ô', 'o', &CIRCUMFLEX},
    {U'õ', 'o', &TILDE},
    {U'ö', 'o', &DIAERESIS},
    {U'ø', 'o', nullptr},
    {U'ù', 'u', &GRAVE},
    {U'ú', 'u', &ACUTE},
    {U'û', 'u', &CIRCUMFLEX},
    {U'ü', 'u', &DIAERESIS},
    {U'ý', 'y', &ACUTE},
    {U'ÿ', 'y', &DIAERESIS},
};

// The accents that are signs of their own stand where they would over a small letter.
constexpr std::pair<char32_t, const Accent*> SPACING_ACCENTS[] = {
    {U'¨', &DIAERESIS}, {U'´', &ACUTE}, {U'¸', &CEDILLA}, {U'°', &RING}};
// The row, counted from 0, where letters such as "a" and "x" begin. The three rows above hold
// ascenders and dots, or are clear for an accent.
constexpr int X_HEIGHT_TOP = 3;
// The last row of a letter that stands on the line; descenders begin in the next one.
constexpr int BASELINE = CAPITAL_HEIGHT - 1;

Canvas white(std::string_view drawing) {
    // The white is provisional: the font builder looks at whether a square is clear and puts its
    // own ink in place of the colour.
    return grid(drawing, Legend().with('X', palette::WHITE));
}

// The first and the last row that hold ink.
std::pair<int, int> inkRows(const Canvas& shape) {
    // These starting values survive when there is no ink, giving a first row below the last. The
    // callers pass letters that do have ink and do not check for it.
    int first = shape.height();
    int last = -1;
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            if (shape.at(x, y).a == 0) continue;
            first = std::min(first, y);
            last = std::max(last, y);
        }
    }
    return {first, last};
}

// Over the letter's top, or under its foot, and centred on it; wider than the letter, it widens it.
Letterform withAccent(const Canvas& letter, const Accent& accent) {
    // Mark and letter get the same parity, so the halves taken below have no remainder. For "A", 8
    // wide, the tilde is 8 wide; for "n", 7 wide, it is 7.
    const Canvas mark = white(letter.width() % 2 == 0 ? accent.even : accent.odd);
    // Measured on the ink, not the canvas, as a small letter has clear rows above and often below
    // it.
    const auto [top, bottom] = inkRows(letter);
    // Over "a", whose ink starts at row 3, a grave lands at 3 - 1 - 2 = 0. Over "A", which starts
    // at row 0, it lands at -3. A cedilla under a letter whose last ink is in row 10 starts at row
    // 11.
    const int markTop = accent.isBelow ? bottom + 1 + accent.gap : top - accent.gap - mark.height();
    // A negative place means that the picture must grow upwards: -3 gives a rise of 3. Marks below
    // the letter, and those that fit over a small one, give 0.
    const int rise = std::max(0, -markTop);
    // The dotless "i" is 2 wide and its diaeresis 6, so "ï" becomes 6 wide with the stem at column
    // 2.
    const int width = std::max(letter.width(), mark.width());
    // Grows downwards only as far as needed: "C" goes from 11 rows to 14 for its cedilla, while
    // "c" already has 14 and keeps them.
    Canvas result(width, std::max(letter.height(), markTop + mark.height()) + rise);
    result.stamp(letter, (width - letter.width()) / 2, rise);
    // Both pictures are moved down by the rise, so the distance between them stays as computed
    // above.
    result.stamp(mark, (width - mark.width()) / 2, markTop + rise);
    return {result, rise};
}

// A stroke from the foot of the letter's left side up to the top of its right one, two squares wide through a
// capital. The hole of a small letter is too small to show it: there it is one square wide, and reaches a square
// beyond the letter at either end.
Canvas struckThrough(Canvas letter) {
    auto [top, bottom] = inkRows(letter);
    // A capital's ink starts in the very first row, a small letter's further down.
    const bool isSmall = top > 0;
    const int thickness = isSmall ? 1 : 2;
    if (isSmall) {
        // The extra rows are still on the canvas: the ink of "o" spans rows 3 to 10 of 14, so the
        // stroke spans 2 to 11.
        --top;
        ++bottom;
    }
    // The farthest column at which the stroke's left edge may start without leaving the letter: 8
    // - 2 = 6 for "O", and 7 - 1 = 6 for "o".
    const int reach = letter.width() - thickness;
    for (int y = top; y <= bottom; ++y) {
        // Runs from 0 at the bottom to `reach` at the top, and adding half the divisor rounds to
        // the nearest column. For "O", with rows 0 to 10, row 10 gives 5 / 10 = 0, row 5 gives 35
        // / 10 = 3 and row 0 gives 65 / 10 = 6. The letter must have ink in more than one row, or
        // this would divide by zero.
        const int x = (reach * (bottom - y) + (bottom - top) / 2) / (bottom - top);
        letter.fillRect(x, y, thickness, 1, palette::WHITE);
    }
    return letter;
}

// "ı", which bears the accents of "i" in place of its dot.
Canvas dotless(Canvas letter) {
    // Set rather than painted, for clear paint over the dot would leave it there.
    for (int y = 0; y < X_HEIGHT_TOP; ++y) {
        // Works on the function's own copy, so "i" in the map keeps its dot.
        for (int x = 0; x < letter.width(); ++x) letter.set(x, y, palette::CLEAR);
    }
    return letter;
}

// An accent by itself, over where a small letter would be or under its foot.
Letterform alone(const Accent& accent) {
    // There is no letter to match in width, so the odd form is taken.
    const Canvas mark = white(accent.odd);
    // For the marks above this comes to row 0, since each takes three rows with its gap. The
    // cedilla starts right below the baseline.
    const int top = accent.isBelow ? BASELINE + 1 + accent.gap : X_HEIGHT_TOP - accent.gap - mark.height();
    // The canvas ends with the mark. The clear rows left above a cedilla are what hold it down at
    // the foot of the line.
    Canvas result(mark.width(), top + mark.height());
    result.stamp(mark, 0, top);
    // No rise, as the mark begins no higher than the capitals do.
    return {result, 0};
}
}  // namespace

// Works in stages that build on each other: collect the rows of each letter, turn them into
// pictures, then derive the signs and letters that are made from other ones. A specimen added to
// the table needs no change here.
std::map<char32_t, Letterform> letterShapes() {
    // Rows are collected as text first, because those of one letter lie scattered over its whole
    // specimen.
    std::map<char32_t, std::string> drawings;
    for (const Specimen& specimen : SPECIMENS) {
        std::istringstream rows{std::string(specimen.drawing)};
        std::size_t count = 0;
        // Reading with `>>` skips spaces, line breaks and indentation alike, so line ends have no
        // meaning of their own. `count` runs on through the whole specimen.
        for (std::string row; rows >> row; ++count) {
            // The remainder gives the column: with the nine letters from "A" to "I", piece 0 is
            // the first row of "A", piece 8 that of "I", and piece 9 the second row of "A". The
            // first access creates an empty text to append to, and the line break ends the row for
            // `grid`.
            drawings[specimen.characters[count % specimen.characters.size()]] += row + '\n';
        }
    }
    std::map<char32_t, Letterform> shapes;
    // Drawn letters have no rise, since their drawings start at the top of the capitals.
    for (const auto& [character, drawing] : drawings) shapes[character] = {white(drawing)};

    shapes[U'\u00ad'] = shapes.at('-');  // the soft hyphen, where a word was broken
    for (const auto& [sign, accent] : SPACING_ACCENTS) shapes[sign] = alone(*accent);
    // Taken from the finished "i" and kept outside the map, which is why the loop has to choose
    // between it and a lookup.
    const Canvas dotlessI = dotless(shapes.at('i').shape);
    for (const Composed& composed : COMPOSED) {
        // Stays a valid reference while the next statement adds a letter, because inserting into a
        // `std::map` does not move its other entries. A container that moves its elements would
        // need a copy here.
        const Canvas& base = composed.base == DOTLESS_I ? dotlessI : shapes.at(composed.base).shape;
        // A struck letter keeps a rise of 0, for its stroke stays within the rows of its canvas.
        shapes[composed.letter] =
            composed.accent ? withAccent(base, *composed.accent) : Letterform{struckThrough(base)};
    }
    return shapes;
}

// A hollow box, as tall as the drawn capitals, so that it stands on the same line. It is returned
// without a character; the font builder picks the code it goes under.
Canvas missingLetter() {
    return white(R"(
        XXXXXXX
        X.....X
        X.....X
        X.....X
        X.....X
        X.....X
        X.....X
        X.....X
        X.....X
        X.....X
        XXXXXXX
    )");
}

// Has its own shades, unlike the white letters, so it must not go through the inking that gives a
// letter two flat colours. The font builder gives it a glow instead and files it under "@".
Canvas powerSign() {
    return grid(R"(
        ...ccccc...
        ..cdddddc..
        .cdeeedddc.
        cdeeeedddcb
        cdeeeddddcb
        cddeddddccb
        cddddddcccb
        ccddddcccdb
        .bcccccddb.
        ..bccdddb..
        ...bbbbb...
    )",
                Legend().with("abcde", palette::ICE));
}

}  // namespace forge
