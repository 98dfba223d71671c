/*
 * Checks the points that GetFibonacciPoint spreads over a unit sphere from the top pole to the
 * bottom one. Point i of n has the height 1 - 2i / (n - 1) and is turned i times by the golden
 * angle, on a ring whose radius keeps the vector at length 1.
 */
#include "util/math/MathUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace ov::util {
namespace {

constexpr float EPS = 1e-6f;

TEST(MathUtilTest, FirstAndLastPointsAreThePoles) {
    // Two is the smallest count that has both poles.
    for (const int n : std::vector<int>{2, 3, 10, 120}) {
        SCOPED_TRACE(n);
        const auto top = MathUtil::GetFibonacciPoint(0, n);
        EXPECT_NEAR(top[0], 0.0f, EPS);
        EXPECT_FLOAT_EQ(top[1], 1.0f);
        EXPECT_NEAR(top[2], 0.0f, EPS);
        const auto bottom = MathUtil::GetFibonacciPoint(n - 1, n);
        EXPECT_NEAR(bottom[0], 0.0f, EPS);
        EXPECT_FLOAT_EQ(bottom[1], -1.0f);
        EXPECT_NEAR(bottom[2], 0.0f, EPS);
    }
}

// With one point, n - 1 is 0 and the height formula would divide by zero, so this case needs its
// own answer.
TEST(MathUtilTest, SinglePointIsTheTopPole) {
    const auto point = MathUtil::GetFibonacciPoint(0, 1);
    EXPECT_FLOAT_EQ(point[0], 0.0f);
    EXPECT_FLOAT_EQ(point[1], 1.0f);
    EXPECT_FLOAT_EQ(point[2], 0.0f);
}

TEST(MathUtilTest, PointsAreUnitVectorsWithEvenlySpacedHeights) {
    const int n = 120;
    for (int i = 0; i < n; ++i) {
        const auto p = MathUtil::GetFibonacciPoint(i, n);
        // The tolerance is wider than EPS because the rounding of three squares and a root adds
        // up.
        EXPECT_NEAR(std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]), 1.0f, 1e-5f) << i;
        EXPECT_NEAR(p[1], 1.0f - 2.0f * static_cast<float>(i) / static_cast<float>(n - 1), EPS) << i;
    }
}

TEST(MathUtilTest, SuccessivePointsTurnByTheGoldenAngle) {
    const double goldenAngle = 3.14159265358979323846 * (3.0 - std::sqrt(5.0));
    // Index 1 of 3 sits on the equator, a full ring turned once by the golden angle.
    const auto equator = MathUtil::GetFibonacciPoint(1, 3);
    EXPECT_NEAR(equator[0], static_cast<float>(std::cos(goldenAngle)), EPS);
    EXPECT_NEAR(equator[1], 0.0f, EPS);
    EXPECT_NEAR(equator[2], static_cast<float>(std::sin(goldenAngle)), EPS);
    // Index 2 of 5 has the height 1 - 4 / 4 = 0, so it is on the equator too and its ring is 1;
    // only the turn differs, now twice the golden angle.
    const auto second = MathUtil::GetFibonacciPoint(2, 5);
    const double ring = std::sqrt(1.0 - second[1] * second[1]);
    EXPECT_NEAR(second[0], static_cast<float>(ring * std::cos(2.0 * goldenAngle)), EPS);
    EXPECT_NEAR(second[2], static_cast<float>(ring * std::sin(2.0 * goldenAngle)), EPS);
}

struct Triple {
    float x;
    float y;
    float z;
};

TEST(MathUtilTest, TemplateFormBuildsTheCallersVectorType) {
    const auto array = MathUtil::GetFibonacciPoint(7, 40);
    const Triple triple = MathUtil::GetFibonacciPoint<Triple>(7, 40);
    // Exact equality is meant: both forms must give the same numbers, and only the type that holds
    // them differs.
    EXPECT_EQ(triple.x, array[0]);
    EXPECT_EQ(triple.y, array[1]);
    EXPECT_EQ(triple.z, array[2]);
}

} // namespace
} // namespace ov::util
