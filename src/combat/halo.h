// The glow around the hero, which shows how strong he has become and flares when he uses his power.
#pragma once

#include <array>

#include "combat/characters.h"
#include "platform/display/image.h"

namespace zelkor {

class Halo final : public Group {
public:
    // Levels of `brightness`.
    static constexpr double RESTING = 0.2, SPINNING = 0.3, CASTING = 0.7;
    // The `spike` that he is made with, and that crowns him the Zelkor: it dies away in about 2.2 s.
    static constexpr double FLARE = 2;

    // At 0 the halo is left to its tweens.
    double brightness = RESTING;
    // A factor on the brightness, from the player's total power.
    double power = 1;
    // A flare on top of it, which dies away.
    double spike = FLARE;

    // It starts hidden.
    explicit Halo(ClassName wearer);

    // `pulse` runs from 0 to 1.
    void enterFrame(bool hasSword, double pulse);
    void rest();
    void showBloodLust(bool on);

    // Swells and shrinks again.
    void powerUp();
    // Swells until it fills the screen.
    void engulf();
    void fadeOut();

private:
    void beginCeremony();

    ClassName wearer_;
    std::array<Image*, 2> glows_;
    double fadeIn_ = 0;
};

}  // namespace zelkor
