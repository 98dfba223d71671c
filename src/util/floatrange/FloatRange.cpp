/*
 * Draws through Random::Range and stores each draw; the bounds are kept as given.
 */
#include "util/floatrange/FloatRange.h"

#include "util/random/Random.h"

namespace ov::util {

FloatRange::FloatRange(float minValue, float maxValue) : _min(minValue), _max(maxValue) {}

float FloatRange::NewValue() {
    _currentValue = Random::Range(_min, _max);
    return _currentValue;
}

} // namespace ov::util
