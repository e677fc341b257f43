/*
 * Gives the letters of a drawing their colours, five letters to a ramp; leather, bone and white
 * stay the same for every look.
 */
#include "figures/look.h"

namespace forge::figures {

Legend legendOf(const Look& look) {
    return Legend()
        .with("abcde", look.skin)
        .with("fghij", look.hair)
        .with("klmno", palette::LEATHER)
        .with("pqrst", look.cloth)
        .with("vwxyz", look.trim)
        .with("12345", look.metal)
        .with("67890", palette::BONE)
        .with("ABCDE", look.accent)
        .with("FGHIJ", look.glow)
        .with('W', palette::WHITE);
}

}  // namespace forge::figures
