/*
 * Drives an engine through GameLoop on the null backend and checks that time advances by a fixed
 * step per frame, that neither video, audio nor links are offered, and that a quit request ends
 * the loop. The fixture creates the backend on the engine before a test runs its first frame. The
 * factory test covers picking a backend by name.
 */
#include "engine/platform/NullBackend.h"

#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/platform/BackendFactory.h"
#include "engine/platform/GameLoop.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class NullBackendTest : public ::testing::Test {
protected:
    // The body runs after backend, engine and loop are constructed, so the loop already refers to
    // both when Create is called.
    NullBackendTest() { backend.Create(engine); }
    NullBackend backend;
    Engine engine;
    GameLoop loop{engine, backend};
};

TEST_F(NullBackendTest, SixtyFramesAreExactlyOneSecond) {
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(loop.RunOneFrame());
    }
    // A sixtieth of a second is no whole number of microseconds: steps rounded to 16667 would add
    // up to 1000020 here, so the exact value also rules out accumulated rounding.
    EXPECT_EQ(engine.time().TimeMicros(), 1000000);
    EXPECT_EQ(engine.time().FrameCount(), 60);
    EXPECT_EQ(backend.FramesStepped(), 60);
}

TEST_F(NullBackendTest, WallClockMovesWithTheFrames) {
    const auto start = engine.time().UtcNowTicks();
    for (int i = 0; i < 120; ++i) {
        loop.RunOneFrame();
    }
    // 120 frames are two seconds, at ten million ticks per second.
    EXPECT_EQ(engine.time().UtcNowTicks() - start, 20000000);
}

TEST_F(NullBackendTest, HasNoVideoNoAudioAndOpensNoLinks) {
    EXPECT_FALSE(backend.HasVideo());
    EXPECT_FALSE(backend.HasAudio());
    EXPECT_EQ(backend.ScreenSize(), glm::ivec2(540, 960));
    EngineLog::SetStderrEnabled(false);
    LogCapture log;
    EXPECT_FALSE(engine.application().OpenUrl("https://orvanta.example"));
    EXPECT_EQ(log.Count("headless"), 1u);
    EngineLog::SetStderrEnabled(true);
}

TEST_F(NullBackendTest, LoopStopsOnQuitAndRunsTheEngineQuit) {
    loop.RunOneFrame();
    engine.application().Quit();
    EXPECT_FALSE(loop.RunOneFrame());
    EXPECT_EQ(loop.FramesRun(), 1);
    // After the quit this must return at once and leave the frame count at 1; otherwise the test
    // would hang.
    loop.RunUntilQuit();
    EXPECT_EQ(loop.FramesRun(), 1);
}

TEST(BackendFactoryTest, NullIsAlwaysAvailableAndUnknownKindsAreRefused) {
    EXPECT_TRUE(IsBackendAvailable("null"));
    EXPECT_EQ(CreateBackend("null")->Name(), "null");
    EXPECT_THROW(CreateBackend("vulkan"), BackendUnavailable);
    EXPECT_FALSE(IsBackendAvailable("vulkan"));
}

} // namespace
} // namespace engine
