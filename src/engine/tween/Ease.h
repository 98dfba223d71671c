#pragma once

namespace engine {

// The usual Penner set.
enum class Ease {
    LINEAR,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_QUART,
    OUT_QUART,
    IN_OUT_QUART,
    IN_QUINT,
    OUT_QUINT,
    IN_OUT_QUINT,
    IN_EXPO,
    OUT_EXPO,
    IN_OUT_EXPO,
    IN_CIRC,
    OUT_CIRC,
    IN_OUT_CIRC,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
    IN_ELASTIC,
    OUT_ELASTIC,
    IN_OUT_ELASTIC,
    IN_BOUNCE,
    OUT_BOUNCE,
    IN_OUT_BOUNCE,
};

// Eased progress for t in [0, 1], as Easing::Evaluate gives it, for one ease.
using EaseFunction = float (*)(float t);

class Easing {
public:
    // The ease as a function, so a tween chooses it once instead of on every step.
    static EaseFunction Function(Ease ease);
    // Eased progress for t in [0, 1]; 0 at 0 and 1 at 1, back and elastic overshoot in between.
    static float Evaluate(Ease ease, float t);
};

} // namespace engine
