/*
 * Checks the camera's conversions between screen pixels, world points and rays, its aspect ratio,
 * and the choice of the main camera. The projection tests run for several poses on a 1080 x 1920
 * screen and mostly compare one conversion with its inverse, so they need no precomputed matrices.
 * The screen size reaches the camera through a RenderSystem, which must be added and given a
 * screen before the conversions are used.
 */
#include "engine/render/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Place, turn and lens of the camera for one run of the projection tests. The angles are in
// degrees and are converted to radians in the fixture.
struct Pose {
    const char* name;
    glm::vec3 position;
    glm::vec3 eulerDegrees;
    float fieldOfView;
};

// Readable parameter in test names and failure messages.
void PrintTo(const Pose& c, std::ostream* os) {
    *os << c.name;
}

class CameraProjectionTest : public ::testing::TestWithParam<Pose> {
protected:
    CameraProjectionTest() {
        // The camera maths needs no GL: a render system without a context publishes the screen.
        auto& render = engine.AddSystem(std::make_unique<RenderSystem>(nullptr));
        ScreenInfo screen;
        screen.pixelWidth = 1080;
        screen.pixelHeight = 1920;
        render.SetScreen(screen);
        GameObject& object = engine.CreateObject("Camera");
        camera = &object.AddComponent<Camera>();
        const Pose& pose = GetParam();
        object.transform().SetPosition(pose.position);
        object.transform().SetRotation(glm::quat(glm::radians(pose.eulerDegrees)));
        camera->fieldOfView = pose.fieldOfView;
    }

    Engine engine;
    // Owned by its game object in the engine, so it is valid for as long as the engine keeps that
    // object.
    Camera* camera = nullptr;
};

// The centre, two opposite corners and two points off the axes, so swapped axes or a wrong sign on
// one of them shows up.
const glm::vec2 SCREEN_POINTS[] = {
    {540.0f, 960.0f}, {0.0f, 0.0f}, {1080.0f, 1920.0f}, {100.0f, 1700.0f}, {900.0f, 250.0f}};

// The third component of WorldToScreenPoint is the distance that ScreenToWorldPoint took, so the
// round trip has to return all three values.
TEST_P(CameraProjectionTest, ScreenToWorldAndBackGivesTheSamePointAndDistance) {
    for (const glm::vec2& point : SCREEN_POINTS) {
        for (float distance : {0.5f, 3.8f, 40.0f}) {
            glm::vec3 world = camera->ScreenToWorldPoint(point, distance);
            glm::vec3 back = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, point.x, 0.05f)
                << "point " << point.x << "," << point.y << " at " << distance;
            EXPECT_NEAR(back.y, point.y, 0.05f)
                << "point " << point.x << "," << point.y << " at " << distance;
            // The tolerance grows with the distance, as float error does: 0.00005 at 0.5 and 0.004
            // at 40.
            EXPECT_NEAR(back.z, distance, distance * 1e-4f);
        }
    }
}

TEST_P(CameraProjectionTest, ScreenPointRayPassesThroughThePointAtEveryDistance) {
    for (const glm::vec2& point : SCREEN_POINTS) {
        Ray ray = camera->ScreenPointToRay(point);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // The ray starts at the camera itself and not on a near plane, so distances along it count
        // from the camera.
        EXPECT_NEAR(glm::distance(ray.origin, camera->transform().Position()), 0.0f, 1e-5f);
        // Every point along the ray must land on the same pixel; testing at 1 and 10 catches a ray
        // that is right at one depth only.
        for (float along : {1.0f, 10.0f}) {
            glm::vec3 screen = camera->WorldToScreenPoint(ray.GetPoint(along));
            EXPECT_NEAR(screen.x, point.x, 0.05f);
            EXPECT_NEAR(screen.y, point.y, 0.05f);
            EXPECT_GT(screen.z, 0.0f);
        }
    }
}

TEST_P(CameraProjectionTest, ScreenCentreLooksAlongForwardWithRightAndUpOnScreen) {
    const Transform& t = camera->transform();
    Ray centre = camera->ScreenPointToRay({540.0f, 960.0f});
    EXPECT_NEAR(glm::dot(centre.direction, t.Forward()), 1.0f, 1e-5f);
    // Right and up are measured from a point 5 units ahead, because a point level with the camera
    // has no usable projection.
    glm::vec3 ahead = t.Position() + t.Forward() * 5.0f;
    glm::vec3 right = camera->WorldToScreenPoint(ahead + t.Right());
    glm::vec3 up = camera->WorldToScreenPoint(ahead + t.Up());
    glm::vec3 behind = camera->WorldToScreenPoint(t.Position() - t.Forward());
    EXPECT_GT(right.x, 540.0f);
    EXPECT_NEAR(right.y, 960.0f, 0.05f);
    EXPECT_LT(up.y, 960.0f); // screen y grows downwards
    EXPECT_NEAR(up.x, 540.0f, 0.05f);
    // A negative third component is how callers can tell that a point lies behind the camera.
    EXPECT_LT(behind.z, 0.0f);
}

// One pose looks straight ahead, one turns about all three axes at once, and one is yawed by 180
// degrees, where the signs of world x and z are reversed.
INSTANTIATE_TEST_SUITE_P(
    Poses, CameraProjectionTest,
    ::testing::Values(Pose{"FramingTheBush", {0.0f, 0.0f, -3.8f}, {0.0f, 0.0f, 0.0f}, 60.0f},
                      Pose{"TurnedAndTilted", {1.0f, 2.0f, 3.0f}, {-20.0f, 30.0f, 5.0f}, 45.0f},
                      Pose{"LookingBack", {0.0f, 5.0f, 10.0f}, {10.0f, 180.0f, 0.0f}, 75.0f}),
    [](const ::testing::TestParamInfo<Pose>& p) { return std::string(p.param.name); });

// Publishes a second screen without touching the camera, so an aspect kept from the first one
// would fail. 1080 / 1920 is 0.5625.
TEST(CameraTest, AspectFollowsThePublishedScreen) {
    Engine engine;
    auto& render = engine.AddSystem(std::make_unique<RenderSystem>(nullptr));
    Camera& camera = engine.CreateObject("Camera").AddComponent<Camera>();
    ScreenInfo screen;
    screen.pixelWidth = 1080;
    screen.pixelHeight = 1920;
    render.SetScreen(screen);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5625f);
    screen.pixelWidth = 1920;
    screen.pixelHeight = 1080;
    render.SetScreen(screen);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1920.0f / 1080.0f);
}

// Adds cameras step by step and asks for the main one after each stage. Main takes no engine and
// returns null when no camera qualifies.
TEST(CameraTest, MainCameraIsTheFirstEnabledTaggedOneElseTheFirstEnabled) {
    Engine engine;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& plain = engine.CreateObject("Plain").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &plain);

    // Two tagged cameras that must be passed over: one has its component disabled, the other sits
    // on an inactive object. The untagged camera stays the main one.
    GameObject& disabledTagged = engine.CreateObject("DisabledTagged");
    disabledTagged.SetTag(Camera::MAIN_CAMERA_TAG);
    disabledTagged.AddComponent<Camera>().SetEnabled(false);
    GameObject& inactiveTagged = engine.CreateObject("InactiveTagged");
    inactiveTagged.SetTag(Camera::MAIN_CAMERA_TAG);
    inactiveTagged.AddComponent<Camera>();
    inactiveTagged.SetActive(false);
    EXPECT_EQ(Camera::Main(), &plain);

    GameObject& tagged = engine.CreateObject("Tagged");
    tagged.SetTag(Camera::MAIN_CAMERA_TAG);
    Camera& main = tagged.AddComponent<Camera>();
    // The tagged camera was created last and still wins over the earlier untagged one, so the tag
    // counts before the order.
    EXPECT_EQ(Camera::Main(), &main);

    plain.SetEnabled(false);
    main.SetEnabled(false);
    // With these two disabled, the remaining cameras are the tagged ones already passed over, and
    // neither may serve as a last resort.
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
} // namespace engine
