/*
 * Splits a drawing at whitespace and gathers every third word, starting at the facing's number,
 * into one grid coloured by the legend.
 */
#include "figures/drawing.h"

#include <sstream>
#include <string>

namespace forge::figures {

Canvas Drawing::view(Facing facing, const Legend& legend) const {
    constexpr int FACINGS = 3;
    std::istringstream text{std::string(rows)};
    std::string chosen;
    int index = 0;
    for (std::string row; text >> row; ++index) {
        if (index % FACINGS == static_cast<int>(facing)) chosen += row + '\n';
    }
    return grid(chosen, legend);
}

}  // namespace forge::figures
