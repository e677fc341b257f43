#include "platform/random.h"

#include <algorithm>

namespace zelkor {

RandomGenerator* g_random = nullptr;

std::uint64_t RandomGenerator::next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int RandomGenerator::between(int low, int high) {
    const std::int64_t first = std::min(low, high);
    const auto count = static_cast<std::uint64_t>(std::max(low, high) - first + 1);
    // With 64 bits drawn for at most 32, the remainder's bias is far too small to see.
    return static_cast<int>(first + static_cast<std::int64_t>(next() % count));
}

void seedRandom(std::uint64_t seed) {
    *g_random = RandomGenerator(seed);
}

int random(double low, double high) {
    return g_random->between(static_cast<int>(low), static_cast<int>(high));
}

}  // namespace zelkor
