/*
 * Checks a seeded random source for repeatable draws and for its bounds. The integer Range leaves
 * out its maximum, while the float Range and Value may reach theirs. The generator is static state
 * shared by the tests, so the fixture seeds it before each one and no test depends on the draws of
 * another.
 */
#include "util/random/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

namespace ov::util {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Seed(42); }
};

TEST_F(RandomTest, SameSeedRepeatsTheDraws) {
    std::vector<float> first;
    first.reserve(8);
    for (int i = 0; i < 8; ++i) {
        // Adds an integer and a fractional draw, so one comparison covers both kinds.
        first.push_back(static_cast<float>(Random::Range(0, 1000)) + Random::Value());
    }
    Random::Seed(42);
    for (float expected : first) {
        EXPECT_EQ(Random::Range(0, 1000) + Random::Value(), expected);
    }
}

TEST_F(RandomTest, IntRangeCoversItsValuesAndExcludesTheMaximum) {
    struct Case {
        int min;
        int max;
    };
    // The range from 10 to 11 can only give 10, and -2 to 1 gives -2, -1 and 0. With 400 draws for
    // at most three values, a missing one points to the range and not to chance.
    for (const Case& c : std::vector<Case>{{0, 3}, {-2, 1}, {10, 11}}) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            seen.insert(Random::Range(c.min, c.max));
        }
        std::set<int> expected;
        for (int v = c.min; v < c.max; ++v) {
            expected.insert(v);
        }
        EXPECT_EQ(seen, expected) << c.min << ".." << c.max;
    }
}

TEST_F(RandomTest, IntRangeHandlesExtremesAndRejectsReversedBounds) {
    // Equal bounds return that value, although the maximum is otherwise left out.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        // The distance between these bounds does not fit an int, so a plain subtraction would
        // overflow.
        const int value = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(value, std::numeric_limits<int>::max());
    }
    EXPECT_THROW(Random::Range(3, 1), std::invalid_argument);
}

TEST_F(RandomTest, FloatRangeStaysWithinItsBoundsInEitherOrder) {
    for (int i = 0; i < 1000; ++i) {
        const float up = Random::Range(1.0f, 3.0f);
        // Float bounds may be given in reverse, unlike integer ones, which throw.
        const float down = Random::Range(3.0f, 1.0f);
        const float unit = Random::Value();
        ASSERT_TRUE(up >= 1.0f && up <= 3.0f) << up;
        ASSERT_TRUE(down >= 1.0f && down <= 3.0f) << down;
        ASSERT_TRUE(unit >= 0.0f && unit <= 1.0f) << unit;
    }
    EXPECT_EQ(Random::Range(0.5f, 0.5f), 0.5f);
}

} // namespace
} // namespace ov::util
