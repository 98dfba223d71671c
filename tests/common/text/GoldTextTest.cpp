/*
 * Checks how gold amounts are shortened for display, with and without the dollar sign.
 */
#include "common/text/GoldText.h"

#include <gtest/gtest.h>

#include <climits>

namespace ov::common {
namespace {

TEST(GoldTextTest, PlainUpToFiveDigitsThenCutToOneDecimalOfThousandsOrMillions) {
    struct Case {
        int gold;
        const char* shown;
    };
    // Digits are cut, not rounded: 999999 gives 999.9k, where rounding would give 1000.0k. INT_MIN
    // is listed because its positive value does not fit an int.
    const Case cases[] = {
        {0, "0$"},
        {1250, "1250$"},
        {98650, "98650$"},
        {99999, "99999$"},
        {100000, "100.0k$"},
        {123456, "123.4k$"},
        {999999, "999.9k$"},
        {1000000, "1.0M$"},
        {12399999, "12.3M$"},
        {INT_MAX, "2147.4M$"},
        {-5, "-5$"},
        {INT_MIN, "-2147.4M$"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GoldWithSign(c.gold), c.shown) << c.gold;
    }
    EXPECT_EQ(GoldAmount(123456), "123.4k");
}

} // namespace
} // namespace ov::common
