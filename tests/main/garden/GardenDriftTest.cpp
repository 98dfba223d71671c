/*
 * Checks where a camera's gaze meets the flight height, then that the butterflies keep around that
 * point. The second test steps its own clock by hand, pans the camera and compares the
 * butterflies' world positions with a gaze point computed from the same camera.
 */
#include "main/garden/GardenDrift.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cstdint>

namespace ov::main {
namespace {

TEST(GardenDriftTest, TheGazePointLiesAtTheFlightHeightWhereTheCameraLooks) {
    const glm::vec3 eye{1.0f, 12.0f, -3.0f};
    const glm::vec3 down = glm::normalize(glm::vec3{0.0f, -1.0f, 1.0f});
    const glm::vec3 gaze = GardenDrift::GazePoint(eye, down, 2.0f);
    EXPECT_NEAR(gaze.y, 2.0f, 1e-4f);
    EXPECT_NEAR(gaze.z, -3.0f + 10.0f, 1e-4f) << "ten down, ten ahead at 45 degrees";
    // With no downward part there is no crossing to find, so the result is the eye's own x and z
    // at the asked height.
    EXPECT_EQ(GardenDrift::GazePoint(eye, {0.0f, 0.0f, 1.0f}, 2.0f), glm::vec3(1.0f, 2.0f, -3.0f))
        << "a level gaze never meets the height";
}

// The butterflies stay about the part of the garden in view, follow the camera when it pans, and move.
TEST(GardenDriftTest, ButterfliesDriftAboutWhereTheCameraLooksAndFollowItsPan) {
    engine::Engine engine;
    std::int64_t clock = 0;
    engine.time().SetClock([&clock] { return clock; });
    engine::GameObject& eye = engine.CreateObject("MainCamera");
    auto& camera = eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({0.0f, 12.0f, 0.0f});
    eye.transform().SetRotation(glm::angleAxis(glm::radians(58.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    auto& drift = engine.CreateObject("GardenDrift").AddComponent<GardenDrift>();
    drift.camera = &camera;

    // Returns copies of the world positions, so a list taken before a frame can be compared with
    // one taken after it.
    const auto butterflies = [&] {
        std::vector<glm::vec3> at;
        for (const engine::Transform* child : drift.transform().Children()) {
            at.push_back(child->Position());
        }
        return at;
    };
    // The pan of 20 units is far more than the 4 allowed around the gaze, so butterflies left at
    // the old place would fail the second pass. They get a single frame to catch up.
    for (const float panX : {0.0f, 20.0f}) {
        eye.transform().SetPosition({panX, 12.0f, 0.0f});
        clock += 1000000 / 60;
        engine.RunOneFrame();
        const auto before = butterflies();
        ASSERT_EQ(before.size(), static_cast<std::size_t>(GardenDrift::BUTTERFLIES));
        const glm::vec3 gaze = GardenDrift::GazePoint(eye.transform().Position(), eye.transform().Forward(),
                                                      GardenDrift::FLIGHT_HEIGHT);
        for (const glm::vec3& at : before) {
            EXPECT_LT(glm::length(at - gaze), 4.0f) << panX;
        }
        // Half a second passes in one frame with the camera still, so a difference comes from the
        // butterflies' own flight. One changed position is enough to make the lists differ.
        clock += 1000000 / 2;
        engine.RunOneFrame();
        EXPECT_NE(butterflies(), before) << panX;
    }
}

} // namespace
} // namespace ov::main
