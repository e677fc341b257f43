/*
 * Builds the sprites of abilities drawn from four-frame sheets.
 */
#include "combat/abilities/ability.h"

namespace zelkor {

// A cell of 64 gives a sheet of 128 by 128.
Sprite& Ability::addClip(std::string path, double cell, Sequence sequence) {
    return loadSpriteClip(*this, {.name = std::move(path),
                                  .size = cell,
                                  .frames = 4,
                                  .sheetWidth = 2 * cell,
                                  .sheetHeight = 2 * cell,
                                  .sequenceData = {std::move(sequence)}});
}

}  // namespace zelkor
