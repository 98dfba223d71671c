#pragma once

#include <cstdint>
#include <random>

namespace ov::util {

// The game's one random source. Seeded from the system's entropy unless Seed is called (the command line's
// --seed), so a seeded run repeats. The draws are our own arithmetic on the generator's raw output, so a
// seed gives the same values with every standard library.
class Random {
public:
    static void Seed(std::uint64_t seed);

    // minInclusive when the bounds are equal; maxExclusive below minInclusive throws.
    static int Range(int minInclusive, int maxExclusive);
    // Both bounds included; the bounds may come in either order.
    static float Range(float min, float max);
    // In [0, 1], both ends included.
    static float Value();

private:
    static std::mt19937_64& Generator();
    // Uniform in [0, bound) without modulo bias.
    static std::uint64_t Below(std::uint64_t bound);
};

} // namespace ov::util
