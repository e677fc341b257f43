// Chance that gives the same numbers with every standard library, so that a render can be repeated.
#pragma once

#include <cmath>
#include <random>

namespace forge {

class Dice {
public:
    explicit Dice(std::size_t seed) : engine_(static_cast<std::mt19937::result_type>(seed)) {}

    double between(double low, double high) {
        return std::lerp(low, high, static_cast<double>(engine_()) / std::mt19937::max());
    }

    // Every octave of the range is as likely as the others.
    double frequency(double low, double high) { return low * std::pow(high / low, between(0, 1)); }

private:
    std::mt19937 engine_;
};

}  // namespace forge
