// The counter of the player's power: a glowing globe with the number beside it.
#pragma once

#include <optional>

#include "frame/bmFont.h"

namespace zelkor {

// Its origin lies between the globe and the number, at their top.
class PowerLabel final : public Group {
public:
    explicit PowerLabel(int value = 0);

    // Pumps, with or without a new value.
    void setValue(std::optional<int> value = std::nullopt);

private:
    void layOut();
    void breathe(bool in);

    Image& globe_;
    Image& glow_;
    BMText& number_;
    Tween breath_;
};

PowerLabel& createPowerLabel(Group& parent, int value = 0);

}  // namespace zelkor
