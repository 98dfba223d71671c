#include "util/random/Random.h"

#include <limits>
#include <stdexcept>

namespace ov::util {
namespace {

// Float draws use 2^24 + 1 evenly spaced steps, the precision of a float's mantissa, so both ends occur.
constexpr std::uint64_t FLOAT_STEPS = std::uint64_t{1} << 24;

} // namespace

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) {
        return minInclusive;
    }
    if (maxExclusive < minInclusive) {
        throw std::invalid_argument("Random::Range: the maximum is below the minimum");
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float min, float max) {
    if (min == max) {
        return min;
    }
    const double step = static_cast<double>(Below(FLOAT_STEPS + 1)) / static_cast<double>(FLOAT_STEPS);
    return static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * step);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

std::uint64_t Random::Below(std::uint64_t bound) {
    // Reject the top sliver of the range that would favour small values.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
    std::uint64_t draw = Generator()();
    while (draw >= limit) {
        draw = Generator()();
    }
    return draw % bound;
}

} // namespace ov::util
