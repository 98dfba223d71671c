/*
 * Checks how a Rigidbody moves its object, by advancing the world in 0.02 s steps and comparing
 * the transform with hand-computed motion. A kinematic body takes its pose from the transform,
 * while a dynamic one is moved by the simulation and writes its pose back. Raycasts confirm that
 * the collider is where the transform says. The last tests cover refused property values and a
 * refused second body.
 */
#include "PhysicsFixture.h"

#include "engine/core/EngineLog.h"

#include <gmock/gmock.h>

#include <vector>

namespace engine::test {
namespace {

class BodyTest : public PhysicsFixture {};

TEST_F(BodyTest, KinematicBodyHoldsStillUntilReleasedThenFalls) {
    GameObject& berry = Sphere("berry", {0, 5, 0}, 0.2f);
    auto& body = berry.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);

    for (int i = 0; i < 25; ++i) {
        physics.Step(0.02);
    }
    // Exact equality: half a second of stepping must not even round the position of a kinematic
    // body.
    EXPECT_EQ(berry.transform().Position(), glm::vec3(0, 5, 0));

    body.SetIsKinematic(false);
    for (int i = 0; i < 25; ++i) {
        physics.Step(0.02);
    }
    // Half a second of free fall: about g t^2 / 2 = 1.23 m, moving at about g t = 4.9 m/s.
    EXPECT_NEAR(berry.transform().Position().y, 5.0f - 1.23f, 0.1f);
    EXPECT_NEAR(body.Velocity().y, -4.9f, 0.1f);
    EXPECT_NEAR(berry.transform().Position().x, 0.0f, 1e-4f);
}

TEST_F(BodyTest, KinematicBodyFollowsItsTransform) {
    GameObject& berry = Sphere("berry", {0, 5, 0}, 0.2f);
    berry.AddComponent<Rigidbody>().SetIsKinematic(true);

    berry.transform().SetPosition({2, 3, 0});
    physics.Step(0.02);

    EXPECT_EQ(berry.transform().Position(), glm::vec3(2, 3, 0));
    ASSERT_TRUE(physics.Raycast({2, 10, 0}, {0, -1, 0}).has_value());
    // The sphere's top is at y 3.2, so a ray from y 10 travels 6.8. A collider left at the old x 0
    // would be missed altogether.
    EXPECT_NEAR(physics.Raycast({2, 10, 0}, {0, -1, 0})->distance, 6.8f, 1e-3f);
}

TEST_F(BodyTest, DynamicBodyWritesItsPoseBackAndIsHitWhereItFell) {
    GameObject& ball = Sphere("ball", {0, 5, 0}, 0.5f);
    ball.AddComponent<Rigidbody>();

    for (int i = 0; i < 10; ++i) {
        physics.Step(0.02);
    }

    float y = ball.transform().Position().y;
    EXPECT_LT(y, 5.0f);
    auto hit = physics.Raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, y + 0.5f, 1e-3f);
}

TEST_F(BodyTest, BodyComesToRestOnASolidGround) {
    Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject& ball = Sphere("ball", {0, 2, 0}, 0.5f);
    ball.AddComponent<Rigidbody>();

    // Three seconds, far more than the roughly 0.55 s needed to drop 1.5 m, so the ball has time
    // to settle. The ground's top is at y 0, which puts the resting centre at one radius, 0.5.
    for (int i = 0; i < 150; ++i) {
        physics.Step(0.02);
    }

    EXPECT_NEAR(ball.transform().Position().y, 0.5f, 0.05f);
}

TEST_F(BodyTest, BodyWithoutGravityKeepsItsVelocity) {
    GameObject& ball = Sphere("ball", {0, 0, 0});
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({1, 0, 0});

    for (int i = 0; i < 50; ++i) {
        physics.Step(0.02);
    }

    // Fifty steps are one second, so 1 m/s covers 1 m. The y check shows that gravity added
    // nothing.
    EXPECT_NEAR(ball.transform().Position().x, 1.0f, 0.02f);
    EXPECT_NEAR(ball.transform().Position().y, 0.0f, 1e-4f);
}

TEST_F(BodyTest, VelocitySurvivesARebuildOfTheBody) {
    GameObject& ball = Sphere("ball", {0, 10, 0});
    auto& body = ball.AddComponent<Rigidbody>();
    for (int i = 0; i < 25; ++i) {
        physics.Step(0.02);
    }
    float before = body.Velocity().y;

    ball.GetComponent<SphereCollider>()->SetRadius(0.3f);
    physics.Step(0.02);

    // By now the ball falls at about 4.9 m/s and one more step adds 0.196. Had the radius change
    // reset the velocity, the result would be near -0.2 instead of -5.1.
    EXPECT_NEAR(body.Velocity().y, before - 9.81f * 0.02f, 0.02f);
}

TEST_F(BodyTest, GravityIsEarthsDownwards) {
    EXPECT_EQ(physics.Gravity(), glm::vec3(0, -9.81f, 0));
}

TEST_F(BodyTest, FixedStepsOfTheFrameMoveBodies) {
    GameObject& ball = Sphere("ball", {0, 5, 0});
    ball.AddComponent<Rigidbody>();

    // No direct Step call here: ten frames of 20 ms must make the engine run the physics steps
    // itself.
    RunFrames(10);

    EXPECT_LT(ball.transform().Position().y, 5.0f);
}

TEST_F(BodyTest, InvalidPropertiesAreRefused) {
    GameObject& ball = Sphere("ball", {0, 5, 0});
    auto& body = ball.AddComponent<Rigidbody>();
    auto& sphere = *ball.GetComponent<SphereCollider>();

    EXPECT_THROW(body.SetMass(0.0f), std::invalid_argument);
    EXPECT_THROW(body.SetMass(-1.0f), std::invalid_argument);
    EXPECT_THROW(sphere.SetRadius(-0.1f), std::invalid_argument);
    // NaN needs its own case because a plain "less than zero" test is false for it.
    EXPECT_THROW(sphere.SetRadius(NAN), std::invalid_argument);
}

TEST_F(BodyTest, SecondRigidbodyOnAnObjectIsRefusedAndTheFirstKeepsWorking) {
    // Created before the second AddComponent so that its error is captured.
    LogCapture log;
    GameObject& ball = Sphere("ball", {0, 5, 0});
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<Rigidbody>();

    for (int i = 0; i < 10; ++i) {
        physics.Step(0.02);
    }

    EXPECT_EQ(log.Count(LogLevel::ERROR, "only one Rigidbody"), 1u);
    EXPECT_LT(ball.transform().Position().y, 5.0f);
}

} // namespace
} // namespace engine::test
