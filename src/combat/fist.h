// The giant fist that comes down on whoever takes the cake.
#pragma once

#include "platform/display/image.h"

namespace zelkor {

// It drops onto its parent's origin, calls `onLanding`, rises and removes itself.
class Fist final : public Group {
public:
    explicit Fist(Callback onLanding);

private:
    void land();

    Callback onLanding_;
    Image& shadow_;
    Image& hand_;
};

}  // namespace zelkor
