#pragma once

#include <memory>
#include <random>
#include <vector>

namespace ov::common {

// General random helpers of the shared library. The seeded operations draw from one generator that
// InitRandom makes; using them before InitRandom is a programming error and throws.
class GameMath {
public:
    static void InitRandom(int seed);

    // From a generator of its own, seeded from the system's entropy on every call.
    static int TrueRandomRange(int min, int max);

    // min when min == max, else a value in [min, max); max < min throws.
    static int RandomRange(int min, int max);
    // min when min == max, else min + u * (max - min) with u uniform in [0, 1).
    static float RandomRange(float min, float max);
    static int RandomInt();
    // Draws RandomRange(minValue, maxValue) until it differs from previousValue; a range that holds no
    // other value throws instead of drawing for ever.
    static int RandomNext(int minValue, int maxValue, int previousValue);
    // Index picked with weights in percent, for a draw of RandomRange(1, 101).
    static int RandomProbableIndex(const std::vector<int>& probabilities);
    // The first index whose running sum of weights reaches the draw, else the last index.
    static int ProbableIndexForDraw(const std::vector<int>& probabilities, int draw);

private:
    static int RangeFrom(std::mt19937& generator, int min, int max);
    static std::mt19937& Generator();

    static std::unique_ptr<std::mt19937> random;
};

} // namespace ov::common
