// The objects that the interface's icons are composed of. Each is centred on the origin and about 44 units tall.
#pragma once

#include "interface/easel.h"

namespace forge::ui {

using Emblem = void (*)(const Easel&);

// For symbols: whiter than steel, so that they stand out on any colour.
constexpr Ramp IVORY = ramp(0x6d7391, 0xa9b4d0, 0xe4ecf5, 0xffffff, 0xffffff);

// Both point up.
void sword(const Easel& easel, const Ramp& blade = palette::STEEL);
Shape arrowShape();

Shape heartShape();
Shape shieldShape();

void heart(const Easel& easel);
void shield(const Easel& easel);
void flame(const Easel& easel);
void orb(const Easel& easel);
void sparkle(const Easel& easel);
void skull(const Easel& easel);
void helmet(const Easel& easel);
void brazier(const Easel& easel, const Ramp& metal, bool burning);
void padlock(const Easel& easel, bool open);
void trophy(const Easel& easel);
void podium(const Easel& easel);
void endlessLoop(const Easel& easel);
// Three quarters of a circle, running clockwise.
void circlingArrow(const Easel& easel, const Ramp& shades);

}  // namespace forge::ui
