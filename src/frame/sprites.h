// Sprite descriptors, the game's tables for animated sheets, and the builders that turn them into sprites.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/sprite.h"

namespace zelkor {

struct SpriteDescriptor {
    std::string name;  // the sheet's path
    double size = 0;   // of a square frame
    // In place of `size`, for frames that are not square.
    std::optional<double> width;
    std::optional<double> height;
    int frames = 1;
    double sheetWidth = 0;
    double sheetHeight = 0;
    double spriteScale = 1;  // multiplies the sizes above, so it counts in the sprite's `width` and `height`
    double scale = 1;        // of a finished character sprite
    bool bilinear = false;   // for clips
    std::vector<Sequence> sequenceData;
};

// `count` frames in a row, from `start`.
std::vector<int> frameRange(int start, int count);

Sheet sheetOf(const SpriteDescriptor& descriptor);

// Both stand at (0, 0), paused on their first sequence.
Sprite& loadSpriteClip(Group& parent, const SpriteDescriptor& descriptor);
Sprite& loadCharacterSprite(Group& parent, const SpriteDescriptor& descriptor);

}  // namespace zelkor
