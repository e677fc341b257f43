// The curves along which tweens move.
#pragma once

namespace zelkor {

enum class Easing {
    LINEAR,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_EXPO,
    OUT_EXPO,
    IN_OUT_EXPO,
    OUT_CIRC,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
    IN_ELASTIC,
    OUT_ELASTIC,
    IN_OUT_ELASTIC,
    OUT_BOUNCE,
    IN_OUT_BOUNCE,
};

// Maps the share of the time that has passed to the share of the way: 0 to 0 and 1 to 1.
double ease(Easing easing, double share);

}  // namespace zelkor
