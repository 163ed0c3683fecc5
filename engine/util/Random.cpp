#include "engine/util/Random.h"

#include <algorithm>
#include <limits>

namespace engine {

Random::Random(std::uint32_t seed) : engine(seed) {}

void Random::Seed(std::uint32_t seed) {
    engine.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejects the top few draws that would make the low values more likely than the high ones.
    constexpr std::uint64_t kDraws = std::uint64_t{1} << 32;
    const std::uint64_t limit = kDraws - kDraws % span;
    std::uint64_t draw = 0;
    do {
        draw = engine();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float max) {
    const double unit =
        static_cast<double>(engine()) / static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    const double value = static_cast<double>(min) + (static_cast<double>(max) - min) * unit;
    // Rounding to float must not step outside the range.
    return std::clamp(static_cast<float>(value), std::min(min, max), std::max(min, max));
}

Random& Random::Default() {
    static Random instance(std::random_device{}());
    return instance;
}

}  // namespace engine
