#pragma once

#include <array>

namespace ov::util {

// Geometry helpers of the game logic. util sits below data, so points come as plain x, y, z triples; the
// template form builds any vector type that is constructible from three floats.
class MathUtil {
public:
    // Point i of n of the Fibonacci sphere lattice on the unit sphere: index 0 is the top pole (0, 1, 0),
    // index n - 1 the bottom pole.
    static std::array<float, 3> GetFibonacciPoint(int increment, int totalAmount);

    template <typename TVector> static TVector GetFibonacciPoint(int increment, int totalAmount) {
        const std::array<float, 3> point = GetFibonacciPoint(increment, totalAmount);
        return TVector{point[0], point[1], point[2]};
    }

private:
    // pi * (3 - sqrt(5)) radians.
    static constexpr double _goldenAngle = 2.399963229728653;
};

} // namespace ov::util
