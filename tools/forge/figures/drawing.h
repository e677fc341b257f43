// The hand-drawn parts that figures are put together from.
//
// The letters of every grid name a material, from its darkest shade to its lightest; a Look gives the colours:
//   abcde skin    fghij hair    klmno leather    pqrst cloth    vwxyz trim
//   12345 metal   67890 bone    ABCDE accent     FGHIJ glow     W white, # outline
#pragma once

#include <string_view>

#include "paint/canvas.h"

namespace forge::figures {

// The game mirrors RIGHT for left.
enum class Facing { DOWN, UP, RIGHT };

// Three grids side by side, in the order of Facing. Each is centred on the joint that it hangs from.
struct Drawing {
    std::string_view rows = {};
    int rise = 0;  // rows above that joint

    bool empty() const { return rows.empty(); }
    Canvas view(Facing facing, const Legend& legend) const;
};

// One grid, pointing up, which is turned about the hand that holds it.
struct Weapon {
    std::string_view rows = {};
    int grip = 0;  // the row that the hand closes on

    bool empty() const { return rows.empty(); }
    // Only a bow is held by its foremost row.
    bool isBow() const { return !empty() && grip == 0; }
};

}  // namespace forge::figures
