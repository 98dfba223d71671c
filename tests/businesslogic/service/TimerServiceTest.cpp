/*
 * These tests advance TimerService by hand with fixed frame times and count which callbacks run. A
 * launch registers a callback under a key made of executor number and action; Update then walks
 * the timers and fires those that are due. Destroying by executor only marks a timer, and the next
 * walk removes it, so the order of destroy, launch and Update decides whether a new launch is
 * taken.
 */
#include "businesslogic/service/TimerService.h"

#include "common/event/Receiver.h"

#include <gtest/gtest.h>

#include <vector>

namespace ov::businesslogic {
namespace {

// Two methods on one receiver give two different actions, which lets tests tell a repeated
// callback from a new one.
struct Counter : common::Receiver {
    void Tick() { ++ticks; }
    void Other() { ++others; }
    int ticks = 0;
    int others = 0;
};

constexpr int EXECUTOR = 42;

class TimerServiceTest : public ::testing::Test {
protected:
    // The 1-based frames in which the counter's Tick ran.
    std::vector<int> FiringFrames(int frames, float delta) {
        std::vector<int> fired;
        for (int frame = 1; frame <= frames; ++frame) {
            // Comparing the count before and after notes a frame once, however many calls it made.
            const int before = counter.ticks;
            service.Update(delta);
            if (counter.ticks != before) {
                fired.push_back(frame);
            }
        }
        return fired;
    }

    // Makes a new delegate on each call. Receiver and method stay the same, so it still equals
    // earlier ones and finds the same timer key.
    common::Action<> Tick() { return common::Action<>::Bind(&counter, &Counter::Tick); }

    TimerService service;
    Counter counter;
};

struct Cadence {
    float period;
    float delta;
    std::vector<int> frames;
};

// Readable parameter in test names and failure messages.
void PrintTo(const Cadence& c, std::ostream* os) {
    *os << "period=" << c.period << " delta=" << c.delta;
}

class TimerCadenceTest : public TimerServiceTest, public ::testing::WithParamInterface<Cadence> {};

TEST_P(TimerCadenceTest, FiresInTheFrameAfterThePeriodIsReachedWithoutCarryingTimeOver) {
    service.LaunchEveryTimePeriod(GetParam().period, Tick(), EXECUTOR);
    EXPECT_EQ(FiringFrames(15, GetParam().delta), GetParam().frames);
}

// With period 1 and frames of 0.25, four frames reach 1.0 and the fifth fires; counting restarts
// from zero, giving 10 and 15. Frames of 0.5 need two to fill and one to fire. A period of 0 is
// due in every frame.
INSTANTIATE_TEST_SUITE_P(
    Periods, TimerCadenceTest,
    ::testing::Values(Cadence{1.0f, 0.25f, {5, 10, 15}},
                      // 0.75 + 0.5 overshoots; the extra quarter is dropped.
                      Cadence{1.0f, 0.5f, {3, 6, 9, 12, 15}},
                      Cadence{0.0f, 0.25f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}));

TEST_F(TimerServiceTest, SameCallbackAndExecutorKeepsOneTimerButAnotherCallbackAddsOne) {
    service.LaunchEveryTimePeriod(1.0f, Tick(), EXECUTOR);
    // The period is not part of the key, so a different one does not make a second timer.
    service.LaunchEveryTimePeriod(0.5f, Tick(), EXECUTOR);
    EXPECT_EQ(service.TaskCount(), 1u);
    service.LaunchEveryTimePeriod(1.0f, common::Action<>::Bind(&counter, &Counter::Other), EXECUTOR);
    EXPECT_EQ(service.TaskCount(), 2u);
    service.LaunchEveryTimePeriod(1.0f, Tick(), EXECUTOR + 1);
    EXPECT_EQ(service.TaskCount(), 3u);
}

TEST_F(TimerServiceTest, DestroyedExecutorStopsAtOnceAndKeepsItsKeyUntilTheNextWalk) {
    service.LaunchEveryTimePeriod(0.0f, Tick(), EXECUTOR);
    service.LaunchEveryTimePeriod(0.0f, common::Action<>::Bind(&counter, &Counter::Other), EXECUTOR + 1);
    service.Update(0.1f);
    service.DestroyTimerByExecutor(EXECUTOR);

    // The marked timer still occupies its key, so this launch adds nothing. The following Update
    // clears the key without firing, and ticks stays at 1.
    service.LaunchEveryTimePeriod(0.0f, Tick(), EXECUTOR);
    EXPECT_TRUE(service.HasTask(TimerService::TaskKey(EXECUTOR, Tick())));
    service.Update(0.1f);
    EXPECT_EQ(counter.ticks, 1) << "a marked timer is not advanced";
    EXPECT_EQ(counter.others, 2) << "other executors run on";
    EXPECT_FALSE(service.HasTask(TimerService::TaskKey(EXECUTOR, Tick())));

    service.LaunchEveryTimePeriod(0.0f, Tick(), EXECUTOR);
    service.Update(0.1f);
    EXPECT_EQ(counter.ticks, 2) << "after the walk the same launch is accepted again";
}

TEST_F(TimerServiceTest, CallbackThatDestroysAllTimersEndsTheWalkSafely) {
    // This timer is launched first and empties the service from inside the walk. The second one
    // must then not be reached, which the tick count of 0 shows.
    service.LaunchEveryTimePeriod(0.0f, common::Action<>::From([this] { service.DestroyAllTimers(); }),
                                  EXECUTOR);
    service.LaunchEveryTimePeriod(0.0f, Tick(), EXECUTOR);
    service.Update(0.1f);
    EXPECT_EQ(service.TaskCount(), 0u);
    EXPECT_EQ(counter.ticks, 0);
}

TEST_F(TimerServiceTest, TimerOfAReceiverThatIsGoneIsSkipped) {
    auto gone = std::make_unique<Counter>();
    service.LaunchEveryTimePeriod(0.0f, common::Action<>::Bind(gone.get(), &Counter::Tick), EXECUTOR);
    gone.reset();
    EXPECT_NO_THROW(service.Update(0.1f));
}

} // namespace
} // namespace ov::businesslogic
