/*
 * Checks that a range draws random values between its bounds and remembers the last one.
 */
#include "util/floatrange/FloatRange.h"

#include "util/random/Random.h"

#include <gtest/gtest.h>

namespace ov::util {
namespace {

TEST(FloatRangeTest, NewValueIsWithinTheBoundsAndBecomesCurrent) {
    // A fixed seed gives the same 200 draws in every run.
    Random::Seed(7);
    FloatRange range(0.8f, 1.2f);
    // Before the first draw the current value is 0, even though 0 lies outside the bounds.
    EXPECT_EQ(range.CurrentValue(), 0.0f);
    for (int i = 0; i < 200; ++i) {
        const float value = range.NewValue();
        ASSERT_GE(value, 0.8f);
        ASSERT_LE(value, 1.2f);
        ASSERT_EQ(range.CurrentValue(), value);
    }
}

TEST(FloatRangeTest, EqualBoundsAlwaysYieldThatValue) {
    FloatRange range(0.5f, 0.5f);
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(range.NewValue(), 0.5f);
    }
    // A default range has both bounds at 0, so its draws are 0 as well.
    FloatRange empty;
    EXPECT_EQ(empty.NewValue(), 0.0f);
    EXPECT_EQ(empty.Min(), 0.0f);
    EXPECT_EQ(empty.Max(), 0.0f);
}

} // namespace
} // namespace ov::util
