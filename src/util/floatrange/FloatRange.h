#pragma once

namespace ov::util {

// A range of floats that draws values between its bounds and remembers the last one.
class FloatRange {
public:
    FloatRange() = default;
    FloatRange(float minValue, float maxValue);

    float Min() const { return min; }
    float Max() const { return max; }
    // The last drawn value; 0 before the first draw.
    float CurrentValue() const { return currentValue; }

    // A uniform value between Min and Max, both included; it becomes the current value.
    float NewValue();

private:
    float min = 0.0f;
    float max = 0.0f;
    float currentValue = 0.0f;
};

} // namespace ov::util
