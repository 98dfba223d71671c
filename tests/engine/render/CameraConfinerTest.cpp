/*
 * Checks that a camera is kept inside a bounding box, both by direct calls and through whole
 * engine frames with a CameraFollow moving the camera. The parameterised cases compare the closest
 * point with the position and displacement that Confine leaves behind. The others cover a box
 * attached to a moving object, the displaced flag from frame to frame, and damped following. Time
 * comes from a clock in the fixture, which Frame advances before it runs the engine.
 */
#include "engine/render/CameraConfiner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/CameraFollow.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

// A 10 x 4 x 6 box around (0, 2, 0); the camera rig's frames step 1/60 s.
class CameraConfinerTest : public ::testing::Test {
protected:
    CameraConfinerTest() {
        engine.time().SetClock([this] { return clock; });
        camera = &engine.CreateObject("Camera");
        confiner = &camera->AddComponent<CameraConfiner>();
        // Centre and full size, not half size: the box spans x -5 to 5, y 0 to 4 and z -3 to 3,
        // which all expected values below build on.
        confiner->SetBoundingBox({0.0f, 2.0f, 0.0f}, {10.0f, 4.0f, 6.0f});
    }

    // The clock has to move first, or the engine would see a frame in which no time has passed.
    void Frame() {
        clock += 16667;
        engine.RunOneFrame();
    }

    Engine engine;
    std::int64_t clock = 0;
    GameObject* camera = nullptr;
    CameraConfiner* confiner = nullptr;
};

struct ClosestCase {
    const char* name;
    glm::vec3 point;
    glm::vec3 closest;
};

// Joins the fixture with a parameter, so these cases get the same camera and box as the plain
// tests.
class ClosestPoint : public CameraConfinerTest, public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(ClosestPoint, OfTheBoxAndWhetherTheCameraWasDisplaced) {
    const ClosestCase& c = GetParam();
    EXPECT_EQ(confiner->ClosestPoint(c.point), c.closest);
    camera->transform().SetPosition(c.point);
    // Called directly, without a frame, so only the confiner can have moved the camera.
    confiner->Confine();
    const bool outside = c.point != c.closest;
    EXPECT_EQ(confiner->CameraWasDisplaced(), outside);
    EXPECT_EQ(camera->transform().Position(), c.closest);
    // The displacement points from the wanted position to the confined one: for pastX, {5, 2, 1} -
    // {8, 2, 1} = {-3, 0, 0}. For a point inside it is zero.
    EXPECT_EQ(confiner->LastDisplacement(), c.closest - c.point);
}

// Each axis is clamped by itself: belowAndPastZ lifts y from -3 to 0 and z from -9 to -3 but
// leaves x alone. A point exactly on a face counts as inside.
INSTANTIATE_TEST_SUITE_P(Points, ClosestPoint,
                         ::testing::Values(ClosestCase{"inside", {1, 1, 1}, {1, 1, 1}},
                                           ClosestCase{"onTheFace", {5, 2, 0}, {5, 2, 0}},
                                           ClosestCase{"pastX", {8, 2, 1}, {5, 2, 1}},
                                           ClosestCase{"belowAndPastZ", {0, -3, -9}, {0, 0, -3}},
                                           ClosestCase{"pastACorner", {-20, 10, 20}, {-5, 4, 3}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CameraConfinerTest, ABoxInAnObjectsSpaceTurnsAndScalesWithIt) {
    GameObject& ground = engine.CreateObject("Ground");
    ground.transform().SetPosition({100.0f, 0.0f, 0.0f});
    ground.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    ground.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    // Local x (10 long, scaled to 20) now runs along world -z; local z (6) along world x.
    confiner->SetBoundingBox({0.0f, 0.0f, 0.0f}, {10.0f, 4.0f, 6.0f}, &ground);
    const glm::vec3 closest = confiner->ClosestPoint({100.0f, 0.0f, 50.0f});
    // The scaled box reaches 10 to each side along z, so z 50 is pulled back to 10 while x,
    // already at the centre, stays.
    EXPECT_NEAR(closest.x, 100.0f, 1e-4f);
    EXPECT_NEAR(closest.z, 10.0f, 1e-4f);
    const glm::vec3 side = confiner->ClosestPoint({110.0f, 0.0f, 0.0f});
    // Local z is not scaled: half of 6 is 3, so the box ends at x = 100 + 3.
    EXPECT_NEAR(side.x, 103.0f, 1e-4f);

    // Once the object is gone the box goes with it after a frame, and points come back unchanged
    // instead of being held to a stale place.
    engine.Destroy(ground);
    Frame();
    EXPECT_FALSE(confiner->HasBoundingBox());
    EXPECT_EQ(confiner->ClosestPoint({500.0f, 0.0f, 0.0f}), glm::vec3(500.0f, 0.0f, 0.0f));
}

TEST_F(CameraConfinerTest, AFollowedTargetPansTheCameraUntilTheBoundsStopIt) {
    GameObject& target = engine.CreateObject("Target");
    auto& follow = camera->AddComponent<CameraFollow>();
    // Lifts the camera to y 3, inside the box's 0 to 4, so only x can be cut off in this test.
    follow.offset = {0.0f, 3.0f, 0.0f};
    follow.SetTarget(&target);
    target.transform().SetPosition({2.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(camera->transform().Position(), glm::vec3(2.0f, 3.0f, 0.0f));
    EXPECT_FALSE(confiner->CameraWasDisplaced());

    target.transform().SetPosition({9.0f, 0.0f, 0.0f});
    Frame();
    // The follow asks for x 9 and the box stops at 5. The follow was added after the confiner, so
    // this also shows that confining has the last word in a frame.
    EXPECT_EQ(camera->transform().Position(), glm::vec3(5.0f, 3.0f, 0.0f));
    EXPECT_TRUE(confiner->CameraWasDisplaced());

    // Back inside: the report clears in the next frame.
    target.transform().SetPosition({1.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_FALSE(confiner->CameraWasDisplaced());
    EXPECT_EQ(camera->transform().Position(), glm::vec3(1.0f, 3.0f, 0.0f));
}

TEST_F(CameraConfinerTest, DampingEasesTowardTheTarget) {
    GameObject& target = engine.CreateObject("Target");
    auto& follow = camera->AddComponent<CameraFollow>();
    follow.damping = 0.2f;
    follow.SetTarget(&target);
    // Lies inside the box, so the bounds do not disturb the easing.
    target.transform().SetPosition({4.0f, 2.0f, 0.0f});
    Frame();
    const float first = camera->transform().Position().x;
    EXPECT_GT(first, 0.0f);
    // One frame is far shorter than the damping of 0.2, so the camera may cover less than a
    // quarter of the way.
    EXPECT_LT(first, 1.0f);
    // 120 frames are about two seconds, ten times the damping value, enough to settle within a
    // thousandth.
    for (int i = 0; i < 120; ++i) {
        Frame();
    }
    EXPECT_NEAR(camera->transform().Position().x, 4.0f, 1e-3f);
}

} // namespace
} // namespace engine
