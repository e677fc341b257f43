// What the beasts have in common: the letters their faces are drawn in, and sheets made from tables of poses.
#pragma once

#include "paint/clay.h"

namespace forge::beasts {

// Paints a small grid of eyes, teeth or trimmings.
inline Canvas feature(std::string_view rows) {
    return grid(rows, Legend()
                          .with("12345", palette::GOLD)
                          .with("abcde", palette::RED)
                          .with("fghij", palette::SKIN)
                          .with("klmno", palette::STEEL)
                          .with("pqrst", palette::TEAL)
                          .with('w', palette::WHITE));
}

template <typename Poses, typename Draw>
Canvas sheetOfPoses(const Poses& poses, int columns, int rows, Draw draw) {
    std::vector<Canvas> frames;
    frames.reserve(std::size(poses));
    for (const auto& pose : poses) frames.push_back(draw(pose));
    return sheet(frames, columns, rows);
}

}  // namespace forge::beasts
