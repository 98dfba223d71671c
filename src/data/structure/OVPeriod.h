/*
 * Pairs a Min and a Max of one type, stored as given without checking their order.
 */
#pragma once

#include <utility>

namespace ov::data {

template <typename T> struct OVPeriod {
    T Min;
    T Max;

    OVPeriod(T min, T max) : Min(std::move(min)), Max(std::move(max)) {}
};

} // namespace ov::data
