// The one random generator, so that a seed decides a whole game.
#pragma once

#include <cstdint>
#include <iterator>

namespace zelkor {

// SplitMix64: the standard library's distributions give different numbers from one implementation to the next.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state_(seed) {}

    // Both bounds are included, and may come in either order.
    int between(int low, int high);

private:
    std::uint64_t next();

    std::uint64_t state_;
};

extern RandomGenerator* g_random;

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
