/*
 * Draws random numbers, either from one seeded generator shared by all callers or from a fresh one
 * per call. Integer ranges go through RangeFrom, which sets the rules for empty and reversed
 * bounds. The order of the seeded calls matters, since each draw moves the shared generator on.
 */
#include "common/math/GameMath.h"

#include <limits>
#include <stdexcept>

namespace ov::common {

std::unique_ptr<std::mt19937> GameMath::random;

void GameMath::InitRandom(int seed) {
    // Calling it again replaces the generator, so the same seed restarts the same sequence.
    random = std::make_unique<std::mt19937>(static_cast<unsigned>(seed));
}

int GameMath::TrueRandomRange(int min, int max) {
    std::random_device entropy;
    std::mt19937 generator(entropy());
    return RangeFrom(generator, min, max);
}

int GameMath::RandomRange(int min, int max) {
    return RangeFrom(Generator(), min, max);
}

float GameMath::RandomRange(float min, float max) {
    // Equal bounds return without a draw, so they need no InitRandom and leave the sequence where
    // it was.
    if (min == max) {
        return min;
    }
    const float u = std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator());
    return min + u * (max - min);
}

int GameMath::RandomInt() {
    return std::uniform_int_distribution<int>(0, std::numeric_limits<int>::max() - 1)(Generator());
}

int GameMath::RandomNext(int minValue, int maxValue, int previousValue) {
    // Equal bounds and a width of 1 both leave only minValue. The difference is taken in long long
    // because it can exceed an int.
    const bool onlyValue = minValue == maxValue || static_cast<long long>(maxValue) - minValue == 1;
    if (maxValue >= minValue && onlyValue && minValue == previousValue) {
        throw std::invalid_argument(
            "GameMath::RandomNext: the range holds no value other than the previous one");
    }
    // Reversed bounds get past the check above and throw here.
    int value = RandomRange(minValue, maxValue);
    while (value == previousValue) {
        value = RandomRange(minValue, maxValue);
    }
    return value;
}

int GameMath::RandomProbableIndex(const std::vector<int>& probabilities) {
    if (probabilities.empty()) {
        throw std::invalid_argument("GameMath::RandomProbableIndex: no probabilities");
    }
    return ProbableIndexForDraw(probabilities, RandomRange(1, 101));
}

int GameMath::ProbableIndexForDraw(const std::vector<int>& probabilities, int draw) {
    if (probabilities.empty()) {
        throw std::invalid_argument("GameMath::ProbableIndexForDraw: no probabilities");
    }
    long long sum = 0;
    for (std::size_t i = 0; i < probabilities.size(); ++i) {
        sum += probabilities[i];
        // With weights 20, 30, 50 a draw of 20 gives index 0, 21 gives 1 and 51 gives 2.
        if (sum >= draw) {
            return static_cast<int>(i);
        }
    }
    // Reached when the weights add up to less than the draw, so the last index takes the missing
    // share.
    return static_cast<int>(probabilities.size() - 1);
}

int GameMath::RangeFrom(std::mt19937& generator, int min, int max) {
    if (min == max) {
        return min;
    }
    if (max < min) {
        throw std::invalid_argument("GameMath: max is below min");
    }
    // The distribution includes its upper bound, hence max - 1; max is above min here, so this
    // cannot underflow.
    return std::uniform_int_distribution<int>(min, max - 1)(generator);
}

std::mt19937& GameMath::Generator() {
    if (random == nullptr) {
        throw std::logic_error("GameMath::InitRandom must be called before the seeded operations");
    }
    return *random;
}

} // namespace ov::common
