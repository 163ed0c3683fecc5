#pragma once
// A seedable source of random numbers: integers in a half-open range, floats in a closed range.
// The same seed gives the same sequence on every platform (the mapping onto ranges is our own, not
// the standard library's distributions, whose output differs between implementations).
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // Seeded with `seed`; Default() starts from a seed taken from the system instead.
    explicit Random(std::uint32_t seed = 5489u);

    void Seed(std::uint32_t seed);

    // A value in [minInclusive, maxExclusive), every value equally likely. An empty range
    // (maxExclusive <= minInclusive) gives minInclusive and draws nothing.
    int Range(int minInclusive, int maxExclusive);
    // A value in [min, max], both ends reachable. With min > max the value lies between them all the
    // same; with min == max it is min. One draw either way.
    float Range(float min, float max);

    // The instance the game and its tests share; tests seed it to make a run repeatable.
    static Random& Default();

private:
    std::mt19937 engine;
};

}  // namespace engine
