/*
 * Checks the random helpers: weighted choice, integer and float ranges, repeatable sequences and a
 * draw that avoids the previous value. The fixture seeds the generator before each test. Where a
 * draw can be passed in, the tests compare exact results; elsewhere they draw many times and check
 * the set or the bounds of what came out.
 */
#include "common/math/GameMath.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace ov::common {
namespace {

class GameMathTest : public ::testing::Test {
protected:
    void SetUp() override { GameMath::InitRandom(1234); }
};

TEST_F(GameMathTest, ProbableIndexFollowsTheRunningSumOfWeights) {
    // Every draw from firstDraw to lastDraw, both included, must give the same index.
    struct Case {
        std::vector<int> probabilities;
        int firstDraw;
        int lastDraw;
        int index;
    };
    // The weights 50, 30, 20 have the running sums 50, 80, 100, and a draw belongs to the first
    // sum that reaches it: 51 is above 50 but within 80, so index 1. The weights 10, 10 reach only
    // 20, and draws 21 to 100 fall to the last index. A weight of 0 is not chosen, since draws
    // start at 1.
    const std::vector<Case> cases = {
        {{50, 30, 20}, 1, 50, 0}, {{50, 30, 20}, 51, 80, 1}, {{50, 30, 20}, 81, 100, 2},
        {{10, 10}, 1, 10, 0},     {{10, 10}, 11, 100, 1},    {{0, 100}, 1, 100, 1},
    };
    for (const Case& c : cases) {
        for (int draw = c.firstDraw; draw <= c.lastDraw; ++draw) {
            ASSERT_EQ(GameMath::ProbableIndexForDraw(c.probabilities, draw), c.index)
                << "draw " << draw << " over " << c.probabilities.size() << " weights";
        }
    }
}

TEST_F(GameMathTest, RandomProbableIndexStaysInsideTheArray) {
    const std::vector<int> probabilities = {50, 30, 20};
    std::set<int> seen;
    // The rarest index has a weight of 20 in 100, so 500 draws that all miss it are practically
    // impossible.
    for (int i = 0; i < 500; ++i) {
        seen.insert(GameMath::RandomProbableIndex(probabilities));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_THROW(GameMath::RandomProbableIndex({}), std::invalid_argument);
}

TEST_F(GameMathTest, IntRangesExcludeTheMaximum) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(GameMath::RandomRange(-2, 2));
        const int trueRandom = GameMath::TrueRandomRange(3, 5);
        ASSERT_TRUE(trueRandom == 3 || trueRandom == 4);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
}

TEST_F(GameMathTest, EqualBoundsReturnTheMinimum) {
    EXPECT_EQ(GameMath::RandomRange(7, 7), 7);
    EXPECT_EQ(GameMath::TrueRandomRange(7, 7), 7);
    EXPECT_EQ(GameMath::RandomRange(2.5f, 2.5f), 2.5f);
}

TEST_F(GameMathTest, FloatRangeStaysBelowTheMaximum) {
    for (int i = 0; i < 300; ++i) {
        const float value = GameMath::RandomRange(1.0f, 2.0f);
        ASSERT_GE(value, 1.0f);
        ASSERT_LT(value, 2.0f);
    }
}

TEST_F(GameMathTest, SameSeedRepeatsTheSequence) {
    std::vector<int> first;
    first.reserve(5);
    for (int i = 0; i < 5; ++i) {
        first.push_back(GameMath::RandomInt());
    }
    // The same seed as in SetUp, so the generator starts again at the point where the first five
    // values were drawn.
    GameMath::InitRandom(1234);
    for (int expected : first) {
        const int value = GameMath::RandomInt();
        EXPECT_EQ(value, expected);
        EXPECT_GE(value, 0);
    }
}

TEST_F(GameMathTest, RandomNextNeverRepeatsThePreviousValue) {
    for (int i = 0; i < 200; ++i) {
        // The range holds 0 and 1. With 0 excluded as the previous value, 1 is the only possible
        // result.
        ASSERT_EQ(GameMath::RandomNext(0, 2, 0), 1);
        ASSERT_NE(GameMath::RandomNext(0, 3, 1), 1);
    }
}

TEST_F(GameMathTest, RandomNextWithoutAnotherValueThrows) {
    EXPECT_THROW(GameMath::RandomNext(4, 4, 4), std::invalid_argument);
    // The maximum is exclusive, so the range holds just 4, which is also the previous value, and
    // nothing is left to return. With 9 as the previous value, 4 is allowed.
    EXPECT_THROW(GameMath::RandomNext(4, 5, 4), std::invalid_argument);
    EXPECT_EQ(GameMath::RandomNext(4, 5, 9), 4);
}

TEST_F(GameMathTest, MaximumBelowMinimumThrows) {
    EXPECT_THROW(GameMath::RandomRange(5, 1), std::invalid_argument);
    EXPECT_THROW(GameMath::TrueRandomRange(5, 1), std::invalid_argument);
}

} // namespace
} // namespace ov::common
