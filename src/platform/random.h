// The one random generator, so that a seed decides a whole game.
#pragma once

#include <cstdint>
#include <iterator>

namespace zelkor {

void seedRandom(std::uint64_t seed);

// A whole number from `low` to `high`, both included. Fractional bounds are cut to whole numbers.
int random(double low, double high);

inline bool oneChanceIn(int chances) {
    return random(1, chances) == 1;
}

// One of the choices, each as likely as the others.
template <class Range>
const auto& randomChoice(const Range& choices) {
    return *std::next(std::begin(choices), random(1, static_cast<double>(std::size(choices))) - 1);
}

}  // namespace zelkor
