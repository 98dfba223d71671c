/*
 * Picks a plain, thousands or millions form from the absolute amount and puts the sign in front.
 */
#include "common/text/GoldText.h"

#include <cstdint>
#include <cstdlib>

namespace ov::common {

namespace {

constexpr std::int64_t FIRST_ABBREVIATED = 100000;
constexpr std::int64_t THOUSAND = 1000;
constexpr std::int64_t MILLION = 1000000;

// Whole units and one truncated tenth of `unit`.
std::string Tenths(std::int64_t value, std::int64_t unit, const char* suffix) {
    // Integer division does the cutting: 123456 with unit 1000 gives 1234 tenths, shown as
    // "123.4k".
    const std::int64_t tenths = value / (unit / 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + suffix;
}

} // namespace

std::string GoldAmount(int gold) {
    // Widened before the absolute value, because that of the smallest int does not fit an int.
    const std::int64_t value = std::llabs(static_cast<std::int64_t>(gold));
    const std::string sign = gold < 0 ? "-" : "";
    if (value < FIRST_ABBREVIATED) {
        return sign + std::to_string(value);
    }
    if (value < MILLION) {
        return sign + Tenths(value, THOUSAND, "k");
    }
    return sign + Tenths(value, MILLION, "M");
}

std::string GoldWithSign(int gold) {
    return GoldAmount(gold) + "$";
}

} // namespace ov::common
