/*
 * Checks the easing curves by calling Easing::Evaluate with an ease and a progress value. One test
 * holds the listed eases to the rules they share at both ends, a parameterised suite compares
 * single points inside chosen curves with known values, and a last test scans whole curves for
 * overshoot. The tests share no changing state, so they can run in any order.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Kept by hand: an ease added to the enum is not covered by the end point test until it is listed
// here.
const std::vector<Ease> ALL_EASES = {
    Ease::LINEAR,       Ease::IN_SINE,     Ease::OUT_SINE,       Ease::IN_OUT_SINE, Ease::IN_QUAD,
    Ease::OUT_QUAD,     Ease::IN_OUT_QUAD, Ease::IN_CUBIC,       Ease::OUT_CUBIC,   Ease::IN_OUT_CUBIC,
    Ease::IN_QUART,     Ease::OUT_QUART,   Ease::IN_OUT_QUART,   Ease::IN_QUINT,    Ease::OUT_QUINT,
    Ease::IN_OUT_QUINT, Ease::IN_EXPO,     Ease::OUT_EXPO,       Ease::IN_OUT_EXPO, Ease::IN_CIRC,
    Ease::OUT_CIRC,     Ease::IN_OUT_CIRC, Ease::IN_BACK,        Ease::OUT_BACK,    Ease::IN_OUT_BACK,
    Ease::IN_ELASTIC,   Ease::OUT_ELASTIC, Ease::IN_OUT_ELASTIC, Ease::IN_BOUNCE,   Ease::OUT_BOUNCE,
    Ease::IN_OUT_BOUNCE};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneWithoutJumps) {
    for (Ease ease : ALL_EASES) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
        // The 0.05 margin leaves room for steep ends: the usual circular curve, 1 - sqrt(1 - t *
        // t), gives about 0.9553 at 0.999, which is 0.0447 short of 1.
        EXPECT_NEAR(Easing::Evaluate(ease, 0.001f), 0.0f, 0.05f);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.999f), 1.0f, 0.05f);
        // Out of range progress is held at the ends.
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f);
    }
}

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Readable parameter in test names and failure messages.
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << "ease=" << static_cast<int>(c.ease) << " t=" << c.t << " expected=" << c.expected;
}

class EaseValueTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValueTest, MatchesTheCurve) {
    EXPECT_NEAR(Easing::Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-4f);
}

// IN_OUT_QUAD at 0.25 is 2 * 0.25 * 0.25 = 0.125, and IN_EXPO at 0.5 is 2^-5 = 0.03125. The two
// bounce values add up to 1 because one curve mirrors the other. IN_SINE is rounded to five
// decimals, which the 1e-4 tolerance absorbs.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValueTest,
    ::testing::Values(EaseCase{Ease::LINEAR, 0.3f, 0.3f}, EaseCase{Ease::IN_QUAD, 0.5f, 0.25f},
                      EaseCase{Ease::OUT_QUAD, 0.5f, 0.75f}, EaseCase{Ease::IN_OUT_QUAD, 0.25f, 0.125f},
                      EaseCase{Ease::IN_OUT_QUAD, 0.5f, 0.5f}, EaseCase{Ease::IN_CUBIC, 0.5f, 0.125f},
                      EaseCase{Ease::OUT_CUBIC, 0.5f, 0.875f}, EaseCase{Ease::IN_OUT_CUBIC, 0.5f, 0.5f},
                      EaseCase{Ease::IN_SINE, 0.5f, 0.29289f}, EaseCase{Ease::OUT_BOUNCE, 0.5f, 0.765625f},
                      EaseCase{Ease::IN_BOUNCE, 0.5f, 0.234375f}, EaseCase{Ease::IN_OUT_BACK, 0.5f, 0.5f},
                      EaseCase{Ease::IN_EXPO, 0.5f, 0.03125f}));

TEST(EaseTest, BackAndElasticOvershoot) {
    auto lowest = [](Ease ease) {
        float low = 1.0f;
        for (int i = 1; i < 100; ++i) {
            low = std::min(low, Easing::Evaluate(ease, static_cast<float>(i) / 100.0f));
        }
        return low;
    };
    auto highest = [](Ease ease) {
        float high = 0.0f;
        for (int i = 1; i < 100; ++i) {
            high = std::max(high, Easing::Evaluate(ease, static_cast<float>(i) / 100.0f));
        }
        return high;
    };
    EXPECT_LT(lowest(Ease::IN_BACK), -0.05f);
    EXPECT_GT(highest(Ease::OUT_BACK), 1.05f);
    EXPECT_GT(highest(Ease::OUT_ELASTIC), 1.1f);
    EXPECT_LT(lowest(Ease::IN_ELASTIC), -0.1f);
    // Bounce is the contrast: it rebounds below its target and must not pass 1.
    EXPECT_LE(highest(Ease::OUT_BOUNCE), 1.0f);
}

} // namespace
} // namespace engine
