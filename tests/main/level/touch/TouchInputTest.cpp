/*
 * Checks how injected pointer input becomes bush rotation, clicks and touch states. Input is
 * handed in with the Inject calls and takes effect when RunFrames steps the engine, so a frame has
 * to run before a test looks at the outcome. In a drag the finger component raises OnDelta, the
 * observer passes it on as a pointer move, and the bush turns once Subscribe has connected it.
 * Some tests skip the injection and call an event or a static helper directly to pin down one link
 * of that chain.
 */
#include "main/level/view/LevelViewFixture.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "main/level/touch/ClickListener.h"
#include "main/level/touch/DragThresholdTweaker.h"
#include "main/level/touch/FingerUpdate.h"
#include "main/level/touch/TouchEventsManager.h"
#include "main/level/touch/TouchEventsObserver.h"
#include "main/level/view/BushView.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace ov::main::test {
namespace {

// A camera at z -10 looking at a unit sphere at the origin, the screen centre; the application's finger
// component and touch observer; a bush at the origin that follows the drags.
class TouchInputTest : public LevelViewFixture {
protected:
    TouchInputTest() {
        engine::GameObject& cameraObject = engine.CreateObject("Camera");
        cameraObject.SetTag(engine::Camera::MAIN_CAMERA_TAG);
        cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<engine::Camera>();

        engine::GameObject& app = engine.CreateObject("App");
        fingers = &app.AddComponent<FingerUpdate>();
        observer = std::make_shared<TouchEventsObserver>(*fingers);

        engine::GameObject& bushObject = engine.CreateObject("Bush");
        bush = std::static_pointer_cast<BushView>(bushObject.AddComponent<BushView>().shared_from_this());
        // The angles expected below rest on this shipped speed giving half a turn per screen
        // width, so a change of the setting changes what the tests must expect.
        bush->rotationSpeed = ShippedViewSettings().rotationSpeed;
    }

    // Left to each test rather than done in the constructor, so that a test can also run with no
    // subscriber or only with its own.
    void Subscribe() {
        observer->OnPointerMove().Add(common::Action<data::OVVector3>::Bind(
            std::static_pointer_cast<adapter::IOVPointerMoveHandler>(bush),
            &adapter::IOVPointerMoveHandler::PointerMoveHandler));
    }

    // A finger pressed at from, moved in equal steps one frame each, and lifted at to.
    void Drag(const glm::vec2& from, const glm::vec2& to, int steps) {
        input->InjectPointerDown(from, 0);
        RunFrames(1);
        for (int i = 1; i <= steps; ++i) {
            // The fraction is taken in float, since int division would give 0 until the last step.
            // From x 270 to 405 in 10 steps the finger moves 13.5 px a frame and ends on the
            // target, so lifting it there adds no movement.
            input->InjectPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)),
                                     0);
            RunFrames(1);
        }
        input->InjectPointerUp(to, 0);
        RunFrames(1);
    }

    // Degrees the bush has turned about the world's vertical.
    float TurnAboutVertical() const {
        // Looks at where the turned +z axis points: no turn gives 0, facing -x gives -90. The
        // result lies within -180 to 180, so close to half a turn the sign can flip and a test has
        // to compare the absolute value.
        const glm::vec3 forward = bush->transform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

    FingerUpdate* fingers = nullptr;
    std::shared_ptr<TouchEventsObserver> observer;
    std::shared_ptr<BushView> bush;
};

TEST_F(TouchInputTest, ADragAcrossTheScreensWidthTurnsTheBushHalfATurn) {
    Subscribe();
    // 1 px short of each edge and 30 frames at 60 fps: 538 of 540 pixels.
    Drag({1.0f, 480.0f}, {539.0f, 480.0f}, 30);
    EXPECT_NEAR(std::abs(TurnAboutVertical()), 180.0f * 538.0f / 540.0f, 1.0f);
    // A drag to the right turns the bush's front towards -x, as the drag's minus sign says.
    bush->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Drag({270.0f, 480.0f}, {405.0f, 480.0f}, 10);
    // A quarter of the width: 135 / 540 * 180 = 45 degrees.
    EXPECT_NEAR(TurnAboutVertical(), -45.0f, 1.0f);
}

TEST_F(TouchInputTest, TheTurnPerScreenWidthDoesNotDependOnHowFastTheFingerMoves) {
    Subscribe();
    Drag({135.0f, 480.0f}, {405.0f, 480.0f}, 6);
    const float fast = TurnAboutVertical();
    bush->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The same 270 px as before, now 6 px a frame instead of 45: the speed is 7.5 times lower but
    // acts over 7.5 times as many frames.
    Drag({135.0f, 480.0f}, {405.0f, 480.0f}, 45);
    EXPECT_NEAR(TurnAboutVertical(), fast, 0.5f);
    EXPECT_NEAR(fast, -90.0f, 1.0f);
}

TEST_F(TouchInputTest, AnUpwardDragTiltsAboutTheHorizontalOnly) {
    std::vector<data::OVVector3> deltas;
    observer->OnPointerMove().Add(
        common::Action<data::OVVector3>::From([&](data::OVVector3 d) { deltas.push_back(d); }));
    Drag({270.0f, 700.0f}, {270.0f, 400.0f}, 5);
    ASSERT_FALSE(deltas.empty());
    // The strict check on y also means that the frames where the finger only presses or lifts must
    // not report a zero move.
    for (const data::OVVector3& d : deltas) {
        EXPECT_EQ(d.x, 0.0f);
        EXPECT_GT(d.y, 0.0f) << "y up";
        EXPECT_EQ(d.z, 0.0f);
    }
}

TEST_F(TouchInputTest, TheDeltaIsScreenWidthsPerSecondWithYUp) {
    // 54 px are a tenth of the 540 px width, covered in 0.1 s, which gives 1 width per second. The
    // 27 px downwards are divided by the width too, 0.05 / 0.1 = 0.5, and change sign.
    const glm::vec2 delta = FingerUpdate::ToDelta({54.0f, 27.0f}, 540.0f, 0.1);
    EXPECT_FLOAT_EQ(delta.x, 1.0f);
    EXPECT_FLOAT_EQ(delta.y, -0.5f);
    // With no elapsed time or no screen width there is nothing to divide by, and the delta is
    // zero.
    EXPECT_EQ(FingerUpdate::ToDelta({54.0f, 0.0f}, 540.0f, 0.0), glm::vec2(0.0f));
    EXPECT_EQ(FingerUpdate::ToDelta({54.0f, 0.0f}, 0.0f, 0.1), glm::vec2(0.0f));
}

TEST_F(TouchInputTest, TheObserverTakesOverTheComponentsCodeListenersButKeepsTheTemplates) {
    int codeCalls = 0;
    int templateCalls = 0;
    FingerUpdate& other = engine.CreateObject("Other").AddComponent<FingerUpdate>();
    other.OnDelta.AddListener([&](const glm::vec2&) { ++codeCalls; });
    other.OnDelta.AddPersistentListener([&](const glm::vec2&) { ++templateCalls; });
    // Constructing the observer drops the listener added with AddListener and keeps the persistent
    // one, so both must be in place before it.
    TouchEventsObserver second(other);
    int moves = 0;
    second.OnPointerMove().Add(common::Action<data::OVVector3>::From([&](data::OVVector3) { ++moves; }));
    other.OnDelta.Invoke({1.0f, 0.0f});
    EXPECT_EQ(codeCalls, 0);
    EXPECT_EQ(templateCalls, 1);
    EXPECT_EQ(moves, 1);
}

TEST_F(TouchInputTest, AMoveWithoutSubscribersIsDroppedAndAGoneObserverHearsNothing) {
    observer->PointerMove({1.0f, 1.0f});
    observer.reset();
    fingers->OnDelta.Invoke({1.0f, 0.0f});
    EXPECT_EQ(bush->transform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(TouchInputTest, ADragThatStartedOnTheInterfaceDoesNotTurnTheBush) {
    Subscribe();
    fingers->ignoreStartedOverGui = true;
    // A hand-made finger, sent straight to the event, carries the startedOverGui flag and a 100 px
    // move that would otherwise count as a drag.
    engine::Finger finger;
    finger.startedOverGui = true;
    finger.lastScreenPosition = {0.0f, 0.0f};
    finger.screenPosition = {100.0f, 0.0f};
    input->Fingers().OnFingerUpdate.Invoke(finger);
    EXPECT_EQ(bush->transform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(TouchInputTest, TheClickListenerHearsATapThroughTheEventSystem) {
    engine::GameObject& target = engine.CreateObject("Sign");
    target.AddComponent<engine::SphereCollider>().SetRadius(1.0f);
    auto& listener = target.AddComponent<ClickListener>();
    int clicks = 0;
    listener.onClick.AddListener([&] { ++clicks; });
    Drag({270.0f, 480.0f}, {270.0f, 480.0f}, 1);
    EXPECT_EQ(clicks, 1);
    // A drag beyond the threshold is no click.
    Drag({270.0f, 480.0f}, {330.0f, 480.0f}, 3);
    EXPECT_EQ(clicks, 1);
}

struct ThresholdCase {
    const char* name;
    float threshold;
    float dpi;
    float expected;
};

// Readable parameter in test names and failure messages.
void PrintTo(const ThresholdCase& c, std::ostream* os) {
    *os << c.name;
}

class DragThreshold : public TouchInputTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(DragThreshold, TheThresholdScalesWithDensityButNeverShrinks) {
    EXPECT_FLOAT_EQ(DragThresholdTweaker::Tweak(GetParam().threshold, GetParam().dpi), GetParam().expected);
}

// The values fit threshold * dpi / 160, cut to whole pixels and never below the original: 480 dpi
// gives 30, 120 dpi would give 7.5 and stays at 10, 200 dpi gives 12.5 and becomes 12. A dpi of 0
// leaves the threshold alone.
INSTANTIATE_TEST_SUITE_P(Screens, DragThreshold,
                         ::testing::Values(ThresholdCase{"dense", 10.0f, 480.0f, 30.0f},
                                           ThresholdCase{"sparse", 10.0f, 120.0f, 10.0f},
                                           ThresholdCase{"unknownDpi", 10.0f, 0.0f, 10.0f},
                                           ThresholdCase{"truncated", 10.0f, 200.0f, 12.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TouchInputTest, TheTweakerAdjustsTheEventSystemOnceWhenItStarts) {
    render->SetScreen(engine::ScreenInfo{540, 960, 540, 960, 480.0f});
    input->Events().SetPixelDragThreshold(10.0f);
    engine.CreateObject("Level").AddComponent<DragThresholdTweaker>();
    // Two frames show that the scaling happens only once: 10 becomes 30, while a second pass would
    // give 90.
    RunFrames(2);
    EXPECT_FLOAT_EQ(input->Events().PixelDragThreshold(), 30.0f);
}

TEST_F(TouchInputTest, TouchEventsManagerReadsTheFirstTouch) {
    TouchEventsManager& manager = TouchEventsManager::instance();
    EXPECT_FALSE(manager.IsClickOrTouch());
    EXPECT_EQ(manager.MakeDetectionMouseTouch(), MouseStatus::NULL_);
    EXPECT_THROW(manager.GetCurrentPosition(), std::out_of_range);

    input->InjectPointerDown({100.0f, 500.0f}, 0);
    RunFrames(1);
    EXPECT_TRUE(manager.IsClickOrTouch());
    EXPECT_EQ(manager.MakeDetectionMouseTouch(), MouseStatus::HOLD);
    EXPECT_NEAR(glm::distance(manager.GetCurrentPosition(), glm::vec3(100.0f, 500.0f, 0.0f)), 0.0f, 0.01f);

    input->InjectPointerMove({400.0f, 100.0f}, 0);
    RunFrames(1);
    EXPECT_EQ(manager.MakeDetectionMouseTouch(), MouseStatus::HOLD);
    const glm::vec3 axis = manager.GetInputAxis();
    // A move of 300 px right and 400 px up reads 0.5 on both axes, so the axis keeps the signs of
    // the move but not its proportions.
    EXPECT_NEAR(axis.x, 0.5f, 1e-4f);
    EXPECT_NEAR(axis.y, 0.5f, 1e-4f);
    EXPECT_EQ(axis.z, 0.0f);

    // No event is injected for this frame, so a finger that is still down but resting reads as
    // NULL_, not HOLD.
    RunFrames(1);
    EXPECT_EQ(manager.MakeDetectionMouseTouch(), MouseStatus::NULL_) << "stationary";
    input->InjectPointerUp({400.0f, 100.0f}, 0);
    RunFrames(1);
    EXPECT_EQ(manager.MakeDetectionMouseTouch(), MouseStatus::RELEASE);
}

TEST_F(TouchInputTest, TouchEventsManagerFallsBackToTheMouse) {
    TouchEventsManager& manager = TouchEventsManager::instance();
    input->InjectPointerDown({100.0f, 100.0f}, engine::InputSystem::MOUSE_POINTER_ID);
    RunFrames(1);
    EXPECT_EQ(manager.MakeDetectionMouseTouch(), MouseStatus::HOLD);
    input->InjectPointerMove({110.0f, 90.0f}, engine::InputSystem::MOUSE_POINTER_ID);
    RunFrames(1);
    EXPECT_FLOAT_EQ(manager.GetInputAxis().x, 10.0f * engine::InputSystem::MOUSE_AXIS_SENSITIVITY);
    // Going from y 100 to 90 is upwards and counts as positive, as it does for a touch.
    EXPECT_FLOAT_EQ(manager.GetInputAxis().y, 10.0f * engine::InputSystem::MOUSE_AXIS_SENSITIVITY);
    input->InjectPointerUp({110.0f, 90.0f}, engine::InputSystem::MOUSE_POINTER_ID);
    RunFrames(1);
    EXPECT_EQ(manager.MakeDetectionMouseTouch(), MouseStatus::RELEASE);
}

} // namespace
} // namespace ov::main::test
