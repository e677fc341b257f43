/*
 * Turns descriptors into sheets and sprites; both loaders go through `sheetOf`. Clips heed
 * `bilinear` and ignore `scale`, character sprites the reverse.
 */
#include "frame/sprites.h"

#include <numeric>

#include "core.h"

namespace zelkor {

// `frameRange(4, 3)` gives 4, 5, 6, and a count of 0 an empty list.
std::vector<int> frameRange(int start, int count) {
    std::vector<int> frames(count);
    std::iota(frames.begin(), frames.end(), start);
    return frames;
}

Sheet sheetOf(const SpriteDescriptor& descriptor) {
    // Each side falls back to `size` by itself: a size of 64 with only `height` set to 96 gives 64
    // by 96.
    const Vec2 cell{descriptor.width.value_or(descriptor.size), descriptor.height.value_or(descriptor.size)};
    const Vec2 whole{descriptor.sheetWidth, descriptor.sheetHeight};
    return {descriptor.name, cell * descriptor.spriteScale, descriptor.frames, whole * descriptor.spriteScale};
}

Sprite& loadSpriteClip(Group& parent, const SpriteDescriptor& descriptor) {
    if (descriptor.bilinear) enableBilinear();
    Sprite& sprite = parent.add<Sprite>(sheetOf(descriptor), descriptor.sequenceData);
    // Turned off whatever the descriptor says, so that smoothing doesn't carry over to the next
    // sprite loaded.
    enableBilinear(false);
    return sprite;
}

Sprite& loadCharacterSprite(Group& parent, const SpriteDescriptor& descriptor) {
    Sprite& sprite = parent.add<Sprite>(sheetOf(descriptor), descriptor.sequenceData);
    sprite.setScale(descriptor.scale);
    return sprite;
}

}  // namespace zelkor
