// The emblems of the abilities, traits, boosts and stats, each drawn to fill a tile.
#pragma once

#include "interface/easel.h"

namespace forge::ui::powers {

void push(const Easel& easel);
void freeze(const Easel& easel);
void bubble(const Easel& easel);
void whirlwind(const Easel& easel);
void dart(const Easel& easel);

void lastStand(const Easel& easel);
void backstab(const Easel& easel);
void regen(const Easel& easel);
void might(const Easel& easel);
void magnet(const Easel& easel);
void reflektor(const Easel& easel);
void bloodlust(const Easel& easel);
void cripple(const Easel& easel);

void energy(const Easel& easel);
void eagle(const Easel& easel);

void attack(const Easel& easel);
void movement(const Easel& easel);

}  // namespace forge::ui::powers
