/*
 * Follows single fingers through the tracker from press to release: their deltas, smoothing, age,
 * callbacks, start over UI and projection into the world. Pointer events are injected and become
 * finger state when a frame runs, so the tests read the tracker after each RunFrame.
 */
#include "InputTestScene.h"

#include <cmath>

namespace engine::test {
namespace {

class FingerTrackerTest : public InputTestScene {};

TEST_F(FingerTrackerTest, DeltasAndSmoothedDeltaFollowAScriptedDrag) {
    FingerTracker& tracker = input->Fingers();
    std::vector<glm::vec2> updates;
    tracker.OnFingerUpdate.AddListener([&](const Finger& f) { updates.push_back(f.ScreenDelta()); });

    glm::vec2 point{100.0f, 500.0f};
    input->InjectPointerDown(point, 0);
    RunFrame();
    ASSERT_EQ(tracker.Fingers().size(), 1u);
    EXPECT_TRUE(tracker.Fingers()[0].down);
    EXPECT_EQ(tracker.Fingers()[0].ScreenDelta(), glm::vec2(0.0f));

    // Share of the remaining gap that the smoothed delta closes in one frame of 0.016667 s. The
    // exponential form makes the result depend on elapsed time and not on the number of frames;
    // the loop below repeats the same sum to get the expected value.
    const float follow = static_cast<float>(1.0 - std::exp(-0.016667 / FingerTracker::SMOOTHING_SECONDS));
    float expectedSmooth = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        point.x += 12.0f;
        input->InjectPointerMove(point, 0);
        RunFrame();
        const Finger& finger = tracker.Fingers()[0];
        EXPECT_NEAR(finger.ScreenDelta().x, 12.0f, 0.01f);
        expectedSmooth += (12.0f - expectedSmooth) * follow;
        EXPECT_NEAR(finger.smoothScreenDelta.x, expectedSmooth, 0.05f);
        EXPECT_NEAR(finger.smoothScreenDelta.y, 0.0f, 0.001f);
    }
    // The smoothed delta has caught up with a steady drag and lagged at its start.
    EXPECT_NEAR(tracker.Fingers()[0].smoothScreenDelta.x, 12.0f, 0.1f);
    // Age starts at zero in the frame of the press, so the 20 moves make about 0.333 s.
    EXPECT_NEAR(tracker.Fingers()[0].age, 20 * 0.016667, 0.001);

    // Holding still: the delta is zero at once, the smoothed one eases out.
    RunFrame();
    EXPECT_EQ(tracker.Fingers()[0].ScreenDelta(), glm::vec2(0.0f));
    EXPECT_GT(tracker.Fingers()[0].smoothScreenDelta.x, 5.0f);

    input->InjectPointerUp(point, 0);
    RunFrame();
    // A lifted finger is reported as released for one frame and is already missing from
    // GetFingers; the frame after that drops it from Fingers as well.
    ASSERT_EQ(tracker.ReleasedThisFrame().size(), 1u);
    EXPECT_TRUE(tracker.GetFingers(false).empty());
    RunFrame();
    EXPECT_TRUE(tracker.Fingers().empty());
    // One update per frame the finger existed: down, 20 moves, the still frame, the release.
    EXPECT_EQ(updates.size(), 23u);
}

TEST_F(FingerTrackerTest, RemembersWhetherAFingerStartedOverUI) {
    MakeButton("Menu", {0.0f, 0.0f}, {200.0f, 200.0f});
    input->InjectPointerDown({50.0f, 50.0f}, 0);
    input->InjectPointerDown(CENTRE, 1);
    RunFrame();
    // Moving the UI finger off the button does not change where it started.
    input->InjectPointerMove(CENTRE, 0);
    RunFrame();
    ASSERT_EQ(input->Fingers().GetFingers(false).size(), 2u);
    // Passing true leaves out fingers that started over UI, so only the one pressed at the centre
    // remains, though both are there now.
    const auto free = input->Fingers().GetFingers(true);
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0].index, 1);
    EXPECT_TRUE(input->Fingers().Find(0)->startedOverGui);
}

TEST_F(FingerTrackerTest, TapWithinOneFrameIsDownAndUpTogether) {
    int downs = 0;
    int ups = 0;
    input->Fingers().OnFingerDown.AddListener([&](const Finger&) { ++downs; });
    input->Fingers().OnFingerUp.AddListener([&](const Finger& f) {
        ++ups;
        // Both events fall into one frame, so the finger must still carry its down flag when the
        // up callback runs.
        EXPECT_TRUE(f.down);
    });
    input->InjectPointerDown(CENTRE, 0);
    input->InjectPointerUp(CENTRE, 0);
    RunFrame();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(bushClicks->clicks, 1);
}

TEST_F(FingerTrackerTest, ProjectsTheFingerIntoTheWorld) {
    input->InjectPointerDown(CENTRE, 0);
    RunFrame();
    input->InjectPointerMove(CENTRE + glm::vec2(48.0f, 0.0f), 0);
    RunFrame();
    const Finger finger = *input->Fingers().Find(0);
    // The camera stands at z -10, so a distance of 10 ends on the plane z 0.
    const glm::vec3 world = finger.GetWorldPosition(10.0f, *camera);
    EXPECT_NEAR(world.z, 0.0f, 0.001f);
    const glm::vec3 delta = finger.GetWorldDelta(10.0f, *camera);
    // At distance 10 a 60 degree view is 2 * tan(30) * 10 = 11.55 units high over 960 pixels, so
    // 48 pixels are about 0.577 units. The absolute value leaves the direction open.
    EXPECT_NEAR(std::abs(delta.x), 48.0f * 2.0f * std::tan(glm::radians(30.0f)) * 10.0f / 960.0f, 0.01f);
    EXPECT_NEAR(delta.y, 0.0f, 0.001f);
}

} // namespace
} // namespace engine::test
