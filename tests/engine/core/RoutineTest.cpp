/*
 * Checks coroutine routines driven by the frame loop. StartRoutine runs a routine up to its first
 * wait, and later frames resume it once its wait is over, until it finishes, throws, is stopped,
 * or its owner is destroyed or deactivated. Steps are recorded as "what@frame", so the expected
 * lists prove both the order and the exact frame of each step. The fixture's clock of 1/60 s per
 * frame makes those frame numbers predictable.
 */
#include "EngineTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// A component whose routines note the frame in which each step ran.
class Runner : public Component {
public:
    std::vector<std::string> notes;

    void Note(const std::string& what) {
        // A step that runs before the first frame is noted as "@0", one run between frames gets
        // the number of the frame just finished.
        notes.push_back(what + "@" + std::to_string(gameObject().engine().time().FrameCount()));
    }
    Routine WaitGame(double seconds) {
        Note("begin");
        co_await WaitForSeconds(seconds);
        Note("end");
    }
    Routine WaitReal(double seconds) {
        co_await WaitForSecondsRealtime(seconds);
        Note("real");
    }
    Routine Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            co_await NextFrame();
            Note("tick");
        }
    }
    Routine Child() {
        co_await NextFrame();
        Note("child");
    }
    Routine Parent() {
        co_await Child();
        Note("parent");
    }
    Routine Fails() {
        co_await NextFrame();
        throw std::runtime_error("rotten");
    }
    Routine ParentOfFailing() {
        co_await Fails();
        Note("unreachable");
    }
};

class RoutineTest : public EngineFixture {
protected:
    // The order of these members matters: the runner is added to the object, and both need the
    // engine that the base fixture has already built.
    GameObject& object = engine->CreateObject("Bush");
    Runner& runner = object.AddComponent<Runner>();
    RoutineScheduler& routines = engine->routines();
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenResumesAfterUpdate) {
    runner.StartRoutine(runner.Ticks(2));
    // Ticks waits before it notes anything, so the list is still empty although the routine has
    // started.
    EXPECT_TRUE(runner.notes.empty());
    Frames(2);
    EXPECT_THAT(runner.notes, ElementsAre("tick@1", "tick@2"));
    EXPECT_EQ(routines.RunningCount(), 0u);
}

TEST_F(RoutineTest, HalfSecondGameWaitEndsOnTheThirtiethFrame) {
    // Starting at frame 7 puts the clock on a truncated value: 7 frames are 116666 us and 37
    // frames are 616666 us, exactly 500000 us apart. The wait must end on frame 37, neither one
    // early nor one late.
    Frames(7);
    runner.StartRoutine(runner.WaitGame(0.5));
    Frames(29);
    EXPECT_THAT(runner.notes, ElementsAre("begin@7"));
    Frame();
    EXPECT_THAT(runner.notes, ElementsAre("begin@7", "end@37"));
}

TEST_F(RoutineTest, PausedTimeScaleHoldsGameWaitsButNotRealtimeWaits) {
    runner.StartRoutine(runner.WaitGame(0.1));
    runner.StartRoutine(runner.WaitReal(0.1));
    engine->time().SetTimeScale(0.0f);
    Frames(60);
    // 0.1 s is six frames, so the realtime wait ends at frame 6 while game time stands still.
    EXPECT_THAT(runner.notes, ElementsAre("begin@0", "real@6"));
    engine->time().SetTimeScale(1.0f);
    Frames(6);
    // Game time moves again from frame 61, and six frames later the 0.1 s are complete.
    EXPECT_THAT(runner.notes, ElementsAre("begin@0", "real@6", "end@66"));
}

TEST_F(RoutineTest, WaitUntilResumesInTheFrameTheConditionHolds) {
    bool ripe = false;
    // The lambda is kept in a local because a coroutine lambda reaches its captures through the
    // closure object, which must outlive every resume.
    auto routine = [&]() -> Routine {
        co_await WaitUntil([&] { return ripe; });
        runner.Note("ripe");
    };
    runner.StartRoutine(routine());
    Frames(3);
    ripe = true;
    Frame();
    // Frames 1 to 3 find the condition false; it is set between frames, so frame 4 is the first to
    // see it.
    EXPECT_THAT(runner.notes, ElementsAre("ripe@4"));
}

TEST_F(RoutineTest, ZeroWaitStillWaitsForTheNextFrame) {
    Frame();
    runner.StartRoutine(runner.WaitGame(0.0));
    EXPECT_THAT(runner.notes, ElementsAre("begin@1"));
    Frame();
    EXPECT_THAT(runner.notes, ElementsAre("begin@1", "end@2"));
}

TEST_F(RoutineTest, NestedRoutineFinishesBeforeItsParentGoesOn) {
    runner.StartRoutine(runner.Parent());
    Frames(2);
    // The parent goes on in the frame its child ends, with no extra frame for the hand-over.
    EXPECT_THAT(runner.notes, ElementsAre("child@1", "parent@1"));
}

TEST_F(RoutineTest, StopByHandleEndsOnlyThatRoutine) {
    RoutineHandle stopped = runner.StartRoutine(runner.Ticks(5));
    RoutineHandle kept = runner.StartRoutine(runner.WaitGame(0.05));
    runner.StopRoutine(stopped);
    EXPECT_FALSE(routines.IsRunning(stopped));
    EXPECT_TRUE(routines.IsRunning(kept));
    Frames(3);
    // 0.05 s is three frames. No tick appears, so the stopped routine never got past its first
    // wait.
    EXPECT_THAT(runner.notes, ElementsAre("begin@0", "end@3"));
}

TEST_F(RoutineTest, RoutineStopsWhenItsOwnerIsDestroyed) {
    RoutineHandle handle = runner.StartRoutine(runner.Ticks(5));
    Frame();
    engine->Destroy(object);
    Frames(3);
    EXPECT_FALSE(routines.IsRunning(handle));
    EXPECT_EQ(routines.RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutineStopsWhenItsObjectIsDeactivatedAndStaysStopped) {
    GameObject& parent = engine->CreateObject("Garden");
    object.transform().SetParent(&parent.transform());
    RoutineHandle handle = runner.StartRoutine(runner.Ticks(5));
    Frame();
    parent.SetActive(false);
    // No frame runs between the two calls: deactivating alone ends the routine, and activating
    // again does not revive it. It is the parent that changes, so the owner is only inactive
    // through the hierarchy.
    parent.SetActive(true);
    Frames(3);
    EXPECT_FALSE(routines.IsRunning(handle));
    EXPECT_THAT(runner.notes, ElementsAre("tick@1"));
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
    runner.StartRoutine(runner.Ticks(2));
    runner.SetEnabled(false);
    Frames(2);
    EXPECT_THAT(runner.notes, ElementsAre("tick@1", "tick@2"));
}

TEST_F(RoutineTest, InactiveOwnerGetsNoRoutine) {
    object.SetActive(false);
    LogCapture log;
    RoutineHandle handle = runner.StartRoutine(runner.Ticks(1));
    EXPECT_FALSE(handle.IsValid());
    // The expected text holds the full type name, so renaming Runner or moving it to another
    // namespace breaks this match.
    EXPECT_EQ(log.Count(LogLevel::WARNING, "Bush (engine::test::(anonymous namespace)::Runner)"), 1u);
}

TEST_F(RoutineTest, RoutineThatStopsItselfEndsAfterItsStep) {
    RoutineHandle self;
    auto routine = [&]() -> Routine {
        // This wait comes first so that StartRoutine has returned and filled in the handle before
        // it is used below.
        co_await NextFrame();
        runner.StopRoutine(self);
        runner.Note("stopping");
        co_await NextFrame();
        runner.Note("after");
    };
    self = runner.StartRoutine(routine());
    Frames(3);
    // The stop takes effect at the next wait: the rest of the current step still runs, the step
    // after it does not.
    EXPECT_THAT(runner.notes, ElementsAre("stopping@1"));
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLoggedWithItsOwner) {
    struct Case {
        const char* name;
        bool nested;
    };
    // In the nested case the exception leaves the child and passes through the waiting parent, and
    // must still be logged once, not once per level.
    for (const Case& c : {Case{"direct", false}, Case{"nested", true}}) {
        LogCapture log;
        runner.notes.clear();
        RoutineHandle failing = runner.StartRoutine(c.nested ? runner.ParentOfFailing() : runner.Fails());
        runner.StartRoutine(runner.Ticks(2));
        Frames(2);
        EXPECT_FALSE(routines.IsRunning(failing)) << c.name;
        EXPECT_EQ(log.Count(LogLevel::ERROR, "routine of Bush"), 1u) << c.name;
        EXPECT_EQ(log.Count("rotten"), 1u) << c.name;
        // Both notes come from Ticks, so the failure neither stopped the other routine nor let the
        // failing parent reach its own note.
        EXPECT_EQ(runner.notes.size(), 2u) << c.name;
    }
}

} // namespace
} // namespace engine::test
