#include "util/floatrange/FloatRange.h"

#include "util/random/Random.h"

namespace ov::util {

FloatRange::FloatRange(float minValue, float maxValue) : min(minValue), max(maxValue) {}

float FloatRange::NewValue() {
    currentValue = Random::Range(min, max);
    return currentValue;
}

} // namespace ov::util
