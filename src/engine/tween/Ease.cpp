/*
 * Turns linear progress into eased progress through a table of plain functions. Each curve is
 * compiled as its own Interior instance, and Whole wraps it so that the input is clamped and both
 * ends come out exact. The table is indexed by the enumerator's value, so a caller can look a
 * curve up once with Function and keep the pointer, as Tweener does, or let Evaluate look it up on
 * each call. Nothing here holds mutable state.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;

// Four parabolas of the same steepness, each meeting the next at 1. This works because n equals d
// * d: at t = 1 / d the first gives 7.5625 / 7.5625 = 1, and the second, centred on 1.5 / d, dips
// to 0.75 and is at 0.25 + 0.75 = 1 on both edges. Changing n or d alone would open gaps between
// the pieces.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// One ease inside (0, 1); the switch on a constant folds away, so each ease is a function of its own.
template <Ease E> float Interior(float t) {
    switch (E) {
    case Ease::LINEAR:
        return t;
    case Ease::IN_SINE:
        return 1.0f - std::cos(t * PI * 0.5f);
    case Ease::OUT_SINE:
        return std::sin(t * PI * 0.5f);
    case Ease::IN_OUT_SINE:
        return -(std::cos(PI * t) - 1.0f) * 0.5f;
    case Ease::IN_QUAD:
        return t * t;
    case Ease::OUT_QUAD:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::IN_OUT_QUAD:
        // The second half mirrors the first about (0.5, 0.5): t = 0.25 gives 0.125 and t = 0.75
        // gives 1 - 0.25 * 0.5 = 0.875.
        return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
    case Ease::IN_CUBIC:
        return t * t * t;
    case Ease::OUT_CUBIC:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::IN_OUT_CUBIC:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
    case Ease::IN_QUART:
        return std::pow(t, 4.0f);
    case Ease::OUT_QUART:
        return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::IN_OUT_QUART:
        return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) * 0.5f;
    case Ease::IN_QUINT:
        return std::pow(t, 5.0f);
    case Ease::OUT_QUINT:
        return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::IN_OUT_QUINT:
        return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) * 0.5f;
    case Ease::IN_EXPO:
        // At t = 0 the formula gives 2^-10, about 0.001, not 0, so it relies on Whole to answer
        // the ends.
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OUT_EXPO:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::IN_OUT_EXPO:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    case Ease::IN_CIRC:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OUT_CIRC:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::IN_OUT_CIRC:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) * 0.5f;
    case Ease::IN_BACK:
        // Negative while t is below BACK / (BACK + 1), about 0.63, which makes the pull behind the
        // start: t = 0.5 gives about -0.088.
        return t * t * ((BACK + 1.0f) * t - BACK);
    case Ease::OUT_BACK: {
        float u = t - 1.0f;
        return 1.0f + u * u * ((BACK + 1.0f) * u + BACK);
    }
    case Ease::IN_OUT_BACK:
        return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((BACK_IN_OUT + 1.0f) * 2.0f * t - BACK_IN_OUT)) * 0.5f
                        : (std::pow(2.0f * t - 2.0f, 2.0f) *
                               ((BACK_IN_OUT + 1.0f) * (t * 2.0f - 2.0f) + BACK_IN_OUT) +
                           2.0f) *
                              0.5f;
    case Ease::IN_ELASTIC:
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * PI / 3.0f));
    case Ease::OUT_ELASTIC:
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * PI / 3.0f)) + 1.0f;
    case Ease::IN_OUT_ELASTIC: {
        // At t = 0.5 the sine's argument is -1.125 * c, minus a quarter turn, so both halves give
        // 0.5 and join without a jump.
        constexpr float c = 2.0f * PI / 4.5f;
        return t < 0.5f
                   ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) * 0.5f
                   : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c)) * 0.5f + 1.0f;
    }
    case Ease::IN_BOUNCE:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OUT_BOUNCE:
        return OutBounce(t);
    case Ease::IN_OUT_BOUNCE:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    return t;
}

// Returning the clamped t at the ends gives exactly 0 or 1 whatever rounding or leftover the curve
// has there, so a finished tween lands on its end value.
template <Ease E> float Whole(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t <= 0.0f || t >= 1.0f) {
        return t;
    }
    return Interior<E>(t);
}

// Relies on IN_OUT_BOUNCE being the last enumerator and on the values running from 0 without gaps.
// An ease added after it would be left out of the table and play as LINEAR.
constexpr std::size_t EASE_COUNT = static_cast<std::size_t>(Ease::IN_OUT_BOUNCE) + 1;

// Expands the indices 0, 1, 2 and so on into one Whole instance each, so slot 4 holds IN_QUAD
// because that enumerator's value is 4.
template <std::size_t... I> constexpr std::array<EaseFunction, EASE_COUNT> Table(std::index_sequence<I...>) {
    return {&Whole<static_cast<Ease>(I)>...};
}

constexpr std::array<EaseFunction, EASE_COUNT> EASES = Table(std::make_index_sequence<EASE_COUNT>{});

} // namespace

// A value outside the enum falls back to LINEAR in slot 0. A negative one is covered too, since
// the cast to an unsigned type makes it huge.
EaseFunction Easing::Function(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    return index < EASE_COUNT ? EASES[index] : EASES[0];
}

float Easing::Evaluate(Ease ease, float t) {
    return Function(ease)(t);
}

} // namespace engine
