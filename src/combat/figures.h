// Building blocks for the sprite descriptors of figures that are drawn facing down, up and right.
#pragma once

#include <initializer_list>
#include <string_view>

#include "frame/sprites.h"

namespace zelkor {

// Three sequences in one row. The `{}` in the name stands for the facing: "attack{}2" gives "attackDown2" and so on.
struct FacingPose {
    std::string_view name;
    std::vector<int> down;
    std::vector<int> up;
    std::vector<int> right;
    double time = 1;
    int loopCount = ONCE;
    double rightExtraTime = 0;  // a walk seen from the side takes longer strides
};

// A sheet of 64-unit cells, eight to a row. `plain` are the sequences that have no facing, such as "die".
SpriteDescriptor figureSprite(std::string path, int frames, std::initializer_list<FacingPose> poses,
                              std::initializer_list<Sequence> plain);

}  // namespace zelkor
