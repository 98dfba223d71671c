#pragma once

namespace ov::util {

// A range of floats that draws values between its bounds and remembers the last one.
class FloatRange {
public:
    FloatRange() = default;
    FloatRange(float minValue, float maxValue);

    float Min() const { return _min; }
    float Max() const { return _max; }
    // The last drawn value; 0 before the first draw.
    float CurrentValue() const { return _currentValue; }

    // A uniform value between Min and Max, both included; it becomes the current value.
    float NewValue();

private:
    float _min = 0.0f;
    float _max = 0.0f;
    float _currentValue = 0.0f;
};

} // namespace ov::util
