/*
 * Steps tweens by hand through chosen time spans and checks the value they write, the callbacks
 * they run and whether they stay active. The value tweens come from Value::To, while the punch
 * cases build a PunchTweener over a local float. Delay and loops have to be set before the first
 * Advance, which reads the start value and fixes the shape. Completion kills a tween by default,
 * so a case that needs to run back from the end turns auto-kill off first.
 */
#include "engine/core/EngineLog.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

// A float tween driven by hand, so timing is exact and no engine is needed.
struct Value {
    float value = 0.0f;
    // Both lambdas hold this, so the Value must outlive the tween and must not be moved while the
    // tween is in use.
    std::shared_ptr<ValueTweener<float>> To(float end, double duration, Ease ease = Ease::LINEAR) {
        return std::make_shared<ValueTweener<float>>(
            [this] { return value; }, [this](const float& v) { value = v; }, end, duration, ease);
    }
};

TEST(TweenTest, MovesLinearlyAndCompletesOnceAtTheEnd) {
    Value v;
    int completed = 0;
    auto tween = v.To(10.0f, 1.0);
    tween->OnComplete([&] { ++completed; });

    tween->Advance(0.25);
    EXPECT_FLOAT_EQ(v.value, 2.5f);
    tween->Advance(0.5);
    EXPECT_FLOAT_EQ(v.value, 7.5f);
    // The steps add up to 1.75 s, past the 1 s duration, so the value must stop at 10 and not run
    // on to 17.5.
    tween->Advance(1.0);
    EXPECT_FLOAT_EQ(v.value, 10.0f);
    tween->Advance(1.0);

    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween->IsActive());
}

TEST(TweenTest, StartValueIsReadWhenTheTweenFirstMoves) {
    Value v;
    auto tween = v.To(10.0f, 1.0);
    // Changed between creation and the first step: halfway from 6 to 10 is 8, whereas a start
    // taken at creation would give 5.
    v.value = 6.0f;

    tween->Advance(0.5);

    EXPECT_FLOAT_EQ(v.value, 8.0f);
}

TEST(TweenTest, EaseShapesTheProgress) {
    Value v;
    auto tween = v.To(1.0f, 1.0, Ease::IN_QUAD);

    tween->Advance(0.5);

    // The quadratic ease squares the progress: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(v.value, 0.25f);
}

TEST(TweenTest, DelayHoldsTheStartThenCarriesTheRemainder) {
    Value v;
    auto tween = v.To(10.0f, 1.0);
    tween->SetDelay(0.5);

    tween->Advance(0.4);
    EXPECT_FLOAT_EQ(v.value, 0.0f);
    // The total is 0.6 s, so this step uses up the last 0.1 s of delay and spends the other 0.1 s
    // moving: 10 * 0.1 = 1.
    tween->Advance(0.2);
    EXPECT_FLOAT_EQ(v.value, 1.0f);
}

TEST(TweenTest, ZeroDurationLandsOnTheEndAtTheFirstStep) {
    Value v;
    int completed = 0;
    auto tween = v.To(3.0f, 0.0);
    tween->OnComplete([&] { ++completed; });

    // A step of zero seconds is enough, so the end must be reached without dividing elapsed time
    // by the duration.
    tween->Advance(0.0);

    EXPECT_FLOAT_EQ(v.value, 3.0f);
    EXPECT_EQ(completed, 1);
}

TEST(TweenTest, PlayBackwardsReturnsToTheStartAndFiresOnRewindOnce) {
    Value v;
    int rewound = 0;
    auto tween = v.To(10.0f, 1.0);
    tween->SetAutoKill(false).OnRewind([&] { ++rewound; });
    tween->Advance(2.0);
    ASSERT_TRUE(tween->IsActive());
    ASSERT_TRUE(tween->IsComplete());

    tween->PlayBackwards();
    // The 2 s step left the position at the 1 s end, so going back 0.25 s gives 0.75 s and 7.5.
    // Counting from 2 s would still show 10.
    tween->Advance(0.25);
    EXPECT_FLOAT_EQ(v.value, 7.5f);
    EXPECT_EQ(rewound, 0);
    tween->Advance(1.0);
    EXPECT_FLOAT_EQ(v.value, 0.0f);
    // Already at the start, so this step must not fire OnRewind a second time.
    tween->Advance(1.0);

    EXPECT_EQ(rewound, 1);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_TRUE(tween->IsActive());
}

TEST(TweenTest, AutoKilledTweenCannotPlayBackwards) {
    Value v;
    auto tween = v.To(10.0f, 1.0);
    tween->Advance(1.0);

    // Completing has killed the tween, so neither this call nor the step after it may move the
    // value from 10.
    tween->PlayBackwards();
    tween->Advance(0.5);

    EXPECT_FLOAT_EQ(v.value, 10.0f);
}

// What is left after a kill halfway from 0 to 10: the value stays at 5 with no completion, or
// jumps to 10 and completes once.
struct KillCase {
    bool complete;
    float expectedValue;
    int expectedCompletions;
};

// Readable parameter in test names and failure messages.
void PrintTo(const KillCase& c, std::ostream* os) {
    *os << "complete=" << c.complete << " expectedValue=" << c.expectedValue
        << " expectedCompletions=" << c.expectedCompletions;
}

class TweenKillTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(TweenKillTest, KillStopsWithOrWithoutRunningCompletion) {
    Value v;
    int completed = 0;
    auto tween = v.To(10.0f, 1.0);
    tween->OnComplete([&] { ++completed; });
    tween->Advance(0.5);

    tween->Kill(GetParam().complete);
    // A killed tween ignores both calls. In the row without completion, the later Kill(true) must
    // neither jump to 10 nor run the callback.
    tween->Advance(1.0);
    tween->Kill(true);

    EXPECT_FLOAT_EQ(v.value, GetParam().expectedValue);
    EXPECT_EQ(completed, GetParam().expectedCompletions);
    EXPECT_FALSE(tween->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Modes, TweenKillTest,
                         ::testing::Values(KillCase{false, 5.0f, 0}, KillCase{true, 10.0f, 1}));

TEST(TweenTest, RestartLoopsReplayFromTheStart) {
    Value v;
    int completed = 0;
    auto tween = v.To(10.0f, 1.0);
    tween->SetLoops(3).OnComplete([&] { ++completed; });

    // 1.5 s is halfway through the second loop (5), 2.75 s is three quarters through the third
    // (7.5), and 3.75 s is past all three, so OnComplete fires once for the whole run and not per
    // loop.
    tween->Advance(1.5);
    EXPECT_FLOAT_EQ(v.value, 5.0f);
    tween->Advance(1.25);
    EXPECT_FLOAT_EQ(v.value, 7.5f);
    EXPECT_EQ(completed, 0);
    tween->Advance(1.0);

    EXPECT_FLOAT_EQ(v.value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_DOUBLE_EQ(tween->FullDuration(), 3.0);
}

TEST(TweenTest, YoyoLoopsComeBack) {
    Value v;
    auto tween = v.To(10.0f, 1.0);
    tween->SetLoops(2, LoopType::YOYO);

    // The second loop runs from 10 back to 0, so a quarter into it shows 7.5, and the finished
    // tween rests at 0.
    tween->Advance(1.25);
    EXPECT_FLOAT_EQ(v.value, 7.5f);
    tween->Advance(1.0);
    EXPECT_FLOAT_EQ(v.value, 0.0f);
}

struct LoopWalk {
    const char* label;
    LoopType type;
    double step;
};

// Steps inside a loop and steps onto or across its boundaries, both ways, land where the loop rules say:
// a position on a boundary shows the end of the loop before it.
TEST(TweenTest, StepsWithinAndAcrossLoopsShowTheLoopsValue) {
    const std::vector<LoopWalk> walks{{"restart, quarter steps onto boundaries", LoopType::RESTART, 0.25},
                                      {"restart, steps across boundaries", LoopType::RESTART, 0.3},
                                      {"restart, steps over a whole loop", LoopType::RESTART, 1.7},
                                      {"yoyo, quarter steps onto boundaries", LoopType::YOYO, 0.25},
                                      {"yoyo, steps across boundaries", LoopType::YOYO, 0.3},
                                      {"yoyo, steps over a whole loop", LoopType::YOYO, 1.7}};
    // Works out the value from the position alone, for 2 s loops between 0 and 10. Position 4.0
    // first gives loop 2 with local time 0, which is turned into loop 1 at local time 2.0: restart
    // shows 10, yoyo shows 0. Position 0 has no loop before it and stays 0.
    auto expected = [](LoopType type, double position) {
        double loop = std::floor(position / 2.0);
        double local = position - loop * 2.0;
        if (loop > 0.0 && local <= 0.0) {
            loop -= 1.0;
            local = 2.0;
        }
        // Loops count from 0, so in yoyo the odd ones run backwards.
        const bool back = type == LoopType::YOYO && static_cast<long long>(loop) % 2 == 1;
        return static_cast<float>(10.0 * (back ? 2.0 - local : local) / 2.0);
    };
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.label);
        Value v;
        auto tween = v.To(10.0f, 2.0);
        tween->SetLoops(3, walk.type).SetAutoKill(false);
        // The smallest step, 0.25 s, needs 24 steps for the 6 s, so the limit of 30 only ends the
        // walk if the tween stops making progress.
        for (int i = 0; i < 30 && tween->Position() < 6.0; ++i) {
            tween->Advance(walk.step);
            // Uses the position the tween reports, not a separate sum of steps, so rounding cannot
            // put the two on different sides of a loop boundary.
            EXPECT_NEAR(v.value, expected(walk.type, tween->Position()), 1e-4f) << "at " << tween->Position();
        }
        tween->PlayBackwards();
        for (int i = 0; i < 30 && tween->Position() > 0.0; ++i) {
            tween->Advance(walk.step);
            EXPECT_NEAR(v.value, expected(walk.type, tween->Position()), 1e-4f) << "at " << tween->Position();
        }
        EXPECT_FLOAT_EQ(v.value, 0.0f);
    }
}

TEST(TweenTest, EndlessLoopsNeverComplete) {
    Value v;
    int completed = 0;
    auto tween = v.To(10.0f, 1.0);
    // A loop count of -1 has no last loop, so there is no end at which OnComplete could fire.
    tween->SetLoops(-1).OnComplete([&] { ++completed; });

    for (int i = 0; i < 100; ++i) {
        tween->Advance(0.3);
    }

    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_NEAR(v.value, 0.0f, 1e-3f); // 30 s = exactly 30 loops
}

TEST(TweenTest, PauseHoldsAndPlayResumes) {
    Value v;
    auto tween = v.To(10.0f, 1.0);
    tween->Advance(0.2);
    tween->Pause();
    // Time passed while paused is dropped, not saved up: 0.2 s + 0.3 s gives 5, while counting
    // this step would reach 10.
    tween->Advance(0.5);
    EXPECT_FLOAT_EQ(v.value, 2.0f);

    tween->Play();
    tween->Advance(0.3);
    EXPECT_FLOAT_EQ(v.value, 5.0f);
}

TEST(TweenTest, FailingCallbackIsLoggedAndTheTweenGoesOn) {
    LogCapture log;
    Value v;
    auto tween = v.To(10.0f, 1.0);
    // The exception must be caught inside Advance and logged once. Auto-kill is off so that the
    // tween can then show it still works by running back to 5.
    tween->SetAutoKill(false).OnComplete([] { throw std::runtime_error("complete failed"); });

    tween->Advance(1.0);
    tween->PlayBackwards();
    tween->Advance(0.5);

    EXPECT_EQ(log.Count(LogLevel::ERROR, "complete failed"), 1u);
    EXPECT_FLOAT_EQ(v.value, 5.0f);
}

TEST(TweenTest, ShapeCannotChangeOnceStarted) {
    Value v;
    auto tween = v.To(10.0f, 1.0);
    // Any step that moves the tween counts as starting it; from then on a change of delay or loops
    // throws.
    tween->Advance(0.1);

    EXPECT_THROW(tween->SetDelay(1.0), std::logic_error);
    EXPECT_THROW(tween->SetLoops(2), std::logic_error);
}

TEST(PunchTest, SwingsAroundTheStartAndSettlesBackThere) {
    float value = 2.0f;
    PunchTweener<float> punch([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1.0, 4, 0.0f,
                              Ease::LINEAR);
    float highest = value;
    float lowest = value;
    // A hundred steps of 0.01 s cover the whole second, finely enough to catch the swing near its
    // peak. The start of 2 plus a punch of 1 puts the ceiling at 3.
    for (int i = 0; i < 100; ++i) {
        punch.Advance(0.01);
        highest = std::max(highest, value);
        lowest = std::min(lowest, value);
    }

    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_GT(highest, 2.5f);
    EXPECT_LE(highest, 3.0f);
    // No elasticity: never swings back past the start.
    EXPECT_GE(lowest, 2.0f);
}

TEST(PunchTest, ElasticitySwingsToTheOtherSide) {
    float value = 0.0f;
    PunchTweener<float> punch([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1.0, 4, 1.0f,
                              Ease::LINEAR);
    float lowest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        punch.Advance(0.01);
        lowest = std::min(lowest, value);
    }

    // With elasticity 1 the value has to swing more than half the punch to the negative side
    // before it settles.
    EXPECT_LT(lowest, -0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

} // namespace
} // namespace engine
