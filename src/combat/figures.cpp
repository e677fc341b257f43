/*
 * Builds a sprite descriptor whose sequences are the facing poses, each as Down, Up and Right in
 * that order, followed by the plain ones.
 */
#include "combat/figures.h"

#include <fmt/core.h>

namespace zelkor {

SpriteDescriptor figureSprite(std::string path, int frames, std::initializer_list<FacingPose> poses,
                              std::initializer_list<Sequence> plain) {
    constexpr double CELL = 64;
    constexpr int COLUMNS = 8;
    // Rounds up, so that a part-filled last row counts: 9 frames give 2 rows and a height of 128.
    const int rows = (frames + COLUMNS - 1) / COLUMNS;
    SpriteDescriptor sprite{.name = std::move(path),
                            .size = CELL,
                            .frames = frames,
                            .sheetWidth = COLUMNS * CELL,
                            .sheetHeight = rows * CELL};

    for (const FacingPose& pose : poses) {
        const auto add = [&](std::string_view facing, const std::vector<int>& cells, double time) {
            // The name is known only at run time, so fmt::runtime is needed to pass fmt's
            // compile-time check of formats.
            sprite.sequenceData.push_back({fmt::format(fmt::runtime(pose.name), facing), cells, time, pose.loopCount});
        };
        add("Down", pose.down, pose.time);
        add("Up", pose.up, pose.time);
        add("Right", pose.right, pose.time + pose.rightExtraTime);
    }
    sprite.sequenceData.insert(sprite.sequenceData.end(), plain);
    return sprite;
}

}  // namespace zelkor
