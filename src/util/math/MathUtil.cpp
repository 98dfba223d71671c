/*
 * Spreads points evenly over the unit sphere by stepping the height linearly and turning by the
 * golden angle.
 */
#include "util/math/MathUtil.h"

#include <cmath>

namespace ov::util {

std::array<float, 3> MathUtil::GetFibonacciPoint(int increment, int totalAmount) {
    // A total below 2 divides by 1, so the only point, index 0, gets y = 1 rather than 0 / 0.
    const float divisor = totalAmount < 2 ? 1.0f : static_cast<float>(totalAmount - 1);
    const float y = 1.0f - 2.0f * static_cast<float>(increment) / divisor;
    // The ring radius needs y within [-1, 1], which holds for increments from 0 to totalAmount -
    // 1; with 5 points, index 2 gives y = 0 and radius 1.
    const double ring = std::sqrt(1.0 - static_cast<double>(y) * y);
    const double theta = _goldenAngle * increment;
    return {static_cast<float>(ring * std::cos(theta)), y, static_cast<float>(ring * std::sin(theta))};
}

} // namespace ov::util
