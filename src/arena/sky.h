// The sky behind the pillar: a backdrop, and layers of drifting clouds whose colours change now and then.
#pragma once

#include <array>
#include <vector>

#include "platform/display/image.h"

namespace zelkor {

class Sky final : public Group {
public:
    Sky();

    void enterFrame();

    // Draws new far and near colours to glide to. With `instant` the far one is taken at once.
    void changeSkyColor(bool instant = false);
    // One frame of the glide. Answers whether there was one.
    bool changeSkyColorOverTime();
    // Gives something in front of the sky a share of the near colour.
    void setPartialColor(Shape& shape) const;

private:
    static constexpr int LAYERS = 15;

    struct Cloud {
        Image* image;
        // It drifts from one x to the other, and jumps back.
        double start;
        double ending;
    };

    struct Layer {
        std::vector<Cloud> clouds;
        double baseY = 0;  // of its lowest cloud
    };

    void addCloud(const Sheet& sheet, int frame, int depth);
    void tint();

    Image* backdrop_;
    std::array<Layer, LAYERS> layers_;  // from the highest and farthest to the nearest
    double speed_ = 30;                 // the clouds race at first

    Color far_, near_;
    Color farTarget_, nearTarget_;
    bool colorShift_ = false;
};

extern Ref<Sky> g_sky;

}  // namespace zelkor
