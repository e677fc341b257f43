// The letters that pickups and weapons are drawn in.
#pragma once

#include "paint/canvas.h"

namespace forge::arena {

inline Canvas prop(std::string_view rows) {
    return grid(rows, Legend()
                          .with("12345", palette::GOLD)
                          .with("abcde", palette::RED)
                          .with("fghij", palette::LEATHER)
                          .with("klmno", palette::STEEL)
                          .with("pqrst", palette::BLUE)
                          .with("ABCDE", palette::PINK)
                          .with('w', palette::WHITE));
}

}  // namespace forge::arena
