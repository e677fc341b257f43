#include "fonts/typeface.h"

#include <sstream>
#include <string>

namespace forge {
namespace {

// Letters drawn side by side, each from the top of the capitals down.
struct Specimen {
    std::string_view characters;
    std::string_view drawing;
};

constexpr Specimen SPECIMENS[] = {
    {"ABCDEFGHI", R"(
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
    {"JKLMNOPQR", R"(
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
    {"STUVWXYZ", R"(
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
    {"abcdefghijklm", R"(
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
    {"nopqrstuvwxyz", R"(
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
    {"0123456789", R"(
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
    {"!\"#$%&'()*+,-./", R"(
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
    {":;<=>?[\\]^_`{|}~", R"(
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
};

}  // namespace

std::map<char, Canvas> letterShapes() {
    std::map<char, std::string> drawings;
    for (const Specimen& specimen : SPECIMENS) {
        std::istringstream rows{std::string(specimen.drawing)};
        std::size_t count = 0;
        for (std::string row; rows >> row; ++count) {
            drawings[specimen.characters[count % specimen.characters.size()]] += row + '\n';
        }
    }
    std::map<char, Canvas> shapes;
    for (const auto& [character, drawing] : drawings) {
        shapes[character] = grid(drawing, Legend().with('X', palette::WHITE));
    }
    return shapes;
}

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
