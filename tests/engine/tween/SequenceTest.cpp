/*
 * Tests how a Sequence places tweens, gaps and callbacks on one timeline and plays them as it is
 * advanced by hand. Tweens are built over local floats, handed to a sequence, and checked by
 * reading those floats or a log of callback names after each step. The layout has to be finished
 * before the first Advance, because a started sequence refuses new steps. No engine or clock takes
 * part, so the step sizes alone decide the time.
 */
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

// The getter and setter hold a reference to the float, so it must outlive the tween. The linear
// ease keeps the expected values simple fractions of the duration.
std::shared_ptr<ValueTweener<float>> To(float& value, float end, double duration) {
    return std::make_shared<ValueTweener<float>>(
        [&value] { return value; }, [&value](const float& v) { value = v; }, end, duration, Ease::LINEAR);
}

// a: append 0..1; interval 1..1.5; b: append 1.5..2.5; c: join b 1.5..2; d: insert at 0.25, 0.25..0.75.
class SequenceTimingTest : public ::testing::Test {
protected:
    SequenceTimingTest() {
        sequence.Append(To(a, 1.0f, 1.0))
            .AppendInterval(0.5)
            .Append(To(b, 1.0f, 1.0))
            .Join(To(c, 1.0f, 0.5))
            .Insert(0.25, To(d, 1.0f, 0.5));
    }

    // Turns a point on the timeline into the step that Advance expects, so calls must come with
    // rising times.
    void AdvanceTo(double time) {
        sequence.Advance(time - _at);
        _at = time;
    }

    // Declared before the sequence, so they are destroyed after the tweens that refer to them.
    float a = 0, b = 0, c = 0, d = 0;
    Sequence sequence;

private:
    // Follows AdvanceTo alone; a test that calls sequence.Advance directly leaves it behind, so
    // the two should not be mixed.
    double _at = 0.0;
};

struct Sample {
    double time;
    float a, b, c, d;
};

TEST_F(SequenceTimingTest, AppendInsertJoinAndIntervalLayOutTheTimeline) {
    // 1.0 for a, 0.5 for the interval and 1.0 for b; c and d end earlier and add nothing.
    EXPECT_DOUBLE_EQ(sequence.FullDuration(), 2.5);
    // At 1.75 both b and c are 0.25 s in, which is a quarter of b's 1 s but half of c's 0.5 s. The
    // 1.25 sample falls in the interval, where nothing moves.
    const std::vector<Sample> samples = {
        {0.25, 0.25f, 0.0f, 0.0f, 0.0f}, {0.5, 0.5f, 0.0f, 0.0f, 0.5f},   {1.0, 1.0f, 0.0f, 0.0f, 1.0f},
        {1.25, 1.0f, 0.0f, 0.0f, 1.0f},  {1.75, 1.0f, 0.25f, 0.5f, 1.0f}, {2.0, 1.0f, 0.5f, 1.0f, 1.0f},
        {2.5, 1.0f, 1.0f, 1.0f, 1.0f},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.time);
        AdvanceTo(s.time);
        EXPECT_FLOAT_EQ(a, s.a);
        EXPECT_FLOAT_EQ(b, s.b);
        EXPECT_FLOAT_EQ(c, s.c);
        EXPECT_FLOAT_EQ(d, s.d);
    }
}

// The step crosses the start and the end of each child at once, so none may be skipped for never
// having been seen midway.
TEST_F(SequenceTimingTest, OneBigStepStillLandsEveryTweenOnItsEnd) {
    sequence.Advance(10.0);

    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_FLOAT_EQ(d, 1.0f);
}

TEST_F(SequenceTimingTest, ChildStartingLaterDoesNotTouchItsValueBeforeItsTime) {
    b = 7.0f;
    AdvanceTo(1.0);

    EXPECT_FLOAT_EQ(b, 7.0f);
}

// Several events share a time: "first done" and "between" at 1.0, then "second done", "end" and
// "sequence done" at 2.0. A child's completion comes before a callback appended after it, and the
// sequence's own completion comes last.
TEST(SequenceTest, CallbacksFireInTimelineOrderWithCompletions) {
    std::vector<std::string> calls;
    float x = 0, y = 0;
    Sequence sequence;
    auto first = To(x, 1.0f, 1.0);
    first->OnComplete([&] { calls.push_back("first done"); });
    auto second = To(y, 1.0f, 1.0);
    second->OnComplete([&] { calls.push_back("second done"); });
    sequence.AppendCallback([&] { calls.push_back("start"); })
        .Append(first)
        .AppendCallback([&] { calls.push_back("between"); })
        .Append(second)
        .InsertCallback(1.5, [&] { calls.push_back("inside second"); })
        .AppendCallback([&] { calls.push_back("end"); })
        .OnComplete([&] { calls.push_back("sequence done"); });

    // Thirty steps reach about 3 s on a 2 s timeline, so rounding in the sum of 0.1 steps cannot
    // leave the end unreached.
    for (int i = 0; i < 30; ++i) {
        sequence.Advance(0.1);
    }

    EXPECT_THAT(calls, ElementsAre("start", "first done", "between", "inside second", "second done", "end",
                                   "sequence done"));
}

struct CallbackOwner : ov::base::Receiver {};

TEST(SequenceTest, OwnerBoundCallbacksStopWithTheirOwner) {
    std::vector<std::string> calls;
    // Optional, so that the test can destroy the owner in the middle of the sequence.
    std::optional<CallbackOwner> owner;
    owner.emplace();
    CallbackOwner survivor;
    float x = 0;
    Sequence sequence;
    sequence.AppendCallback(*owner, [&] { calls.push_back("start"); })
        .Append(To(x, 1.0f, 1.0))
        .InsertCallback(0.5, *owner, [&] { calls.push_back("middle"); })
        .AppendCallback(survivor, [&] { calls.push_back("end"); })
        .OnComplete(*owner, [&] { calls.push_back("done"); });
    sequence.Advance(0.25);
    owner.reset();
    // Moves from 0.25 to 1.25, past "middle" at 0.5 and the end at 1.0. The callbacks bound to the
    // destroyed owner are dropped, while the survivor's still fires.
    sequence.Advance(1.0);
    EXPECT_THAT(calls, ElementsAre("start", "end"));
}

TEST(SequenceTest, CallbacksDoNotFireTwiceWhenTheSequenceIsAlreadyPastThem) {
    int started = 0;
    float x = 0;
    Sequence sequence;
    sequence.AppendCallback([&] { ++started; }).Append(To(x, 1.0f, 1.0));

    // The callback sits at time 0, so repeated steps of zero length stay right on it and must not
    // fire it again.
    sequence.Advance(0.0);
    sequence.Advance(0.0);
    sequence.Advance(0.5);

    EXPECT_EQ(started, 1);
}

TEST(SequenceTest, LaterStepStartsFromWhatEarlierStepsLeft) {
    // Grow to 1, wait, then shrink to 0 from wherever the growth ended.
    float scale = 0.0f;
    Sequence sequence;
    sequence.Append(To(scale, 1.0f, 0.5)).AppendInterval(0.3).Append(To(scale, 0.0f, 0.5));

    sequence.Advance(0.5);
    EXPECT_FLOAT_EQ(scale, 1.0f);
    sequence.Advance(0.3);
    EXPECT_FLOAT_EQ(scale, 1.0f);
    // The shrink begins at 0.8 and is now half done, from 1 to 0.5. Had it read its start when it
    // was created, it would run from 0 to 0.
    sequence.Advance(0.25);
    EXPECT_FLOAT_EQ(scale, 0.5f);
}

TEST(SequenceTest, PlayBackwardsRewindsEveryStepAndFiresOnRewind) {
    float scale = 0.5f;
    float alpha = 0.0f;
    int rewound = 0;
    Sequence sequence;
    sequence.Append(To(scale, 1.0f, 0.1)).Insert(0.0, To(alpha, 0.5f, 0.1));
    // Without this the sequence would be killed on reaching its end and could not be played back.
    sequence.SetAutoKill(false).OnRewind([&] { ++rewound; });
    sequence.Advance(0.2);
    ASSERT_FLOAT_EQ(scale, 1.0f);

    sequence.PlayBackwards();
    // The surplus of the 0.2 step is not kept: reversing starts at the end, 0.1, so 0.05 back is
    // halfway between 0.5 and 1.
    sequence.Advance(0.05);
    EXPECT_FLOAT_EQ(scale, 0.75f);
    EXPECT_EQ(rewound, 0);
    sequence.Advance(0.1);

    EXPECT_FLOAT_EQ(scale, 0.5f);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    EXPECT_EQ(rewound, 1);
}

TEST(SequenceTest, KilledChildIsSkippedAndTheRestRunsOn) {
    float x = 0, y = 0;
    Sequence sequence;
    auto dead = To(x, 1.0f, 1.0);
    sequence.Append(dead).Join(To(y, 1.0f, 1.0));
    dead->Kill();

    sequence.Advance(0.5);

    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST(SequenceTest, NestedSequenceRunsOnItsParentsTimeline) {
    float x = 0, y = 0;
    auto inner = std::make_shared<Sequence>();
    inner->Append(To(x, 1.0f, 1.0));
    Sequence outer;
    outer.AppendInterval(1.0).Append(inner).Append(To(y, 1.0f, 1.0));

    // The inner sequence starts at 1.0, so it is 0.5 s in; the next step reaches 2.5, which is 0.5
    // s into y's tween.
    outer.Advance(1.5);
    EXPECT_FLOAT_EQ(x, 0.5f);
    outer.Advance(1.0);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST(SequenceTest, ChildDelayShiftsItsStart) {
    float x = 0;
    Sequence sequence;
    auto late = To(x, 1.0f, 1.0);
    // Set before Append, so the sequence counts the delay as part of the child's length.
    late->SetDelay(0.5);
    sequence.Append(late);

    EXPECT_DOUBLE_EQ(sequence.FullDuration(), 1.5);
    sequence.Advance(1.0);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

// Three kinds of tween are refused: one that already belongs to a sequence, one with endless loops
// and so no finite length, and one that has already moved. The final check refuses even a fresh
// tween, because the sequence itself has started.
TEST(SequenceTest, RefusesTweensItCannotOwn) {
    float x = 0;
    Sequence sequence;
    auto owned = To(x, 1.0f, 1.0);
    sequence.Append(owned);
    Sequence other;
    auto endless = To(x, 1.0f, 1.0);
    endless->SetLoops(-1);
    auto running = To(x, 1.0f, 1.0);
    running->Advance(0.1);

    EXPECT_THROW(other.Append(owned), std::logic_error);
    EXPECT_THROW(other.Append(endless), std::logic_error);
    EXPECT_THROW(other.Append(running), std::logic_error);
    sequence.Advance(0.1);
    EXPECT_THROW(sequence.Append(To(x, 1.0f, 1.0)), std::logic_error);
}

} // namespace
} // namespace engine
