/*
 * Drives a particle system by hand through Emit, Play and Simulate and checks the particles it
 * holds, with no drawing involved. The fixture gives every test a one second lifetime and no
 * gravity, so ages and positions can be worked out exactly. The last test lets the engine run
 * frames instead, to tie the clean-up to game time.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // The object is moved off the origin so that particles starting at its position can be told
    // from particles starting at zero.
    ParticleSystemTest()
        : object(engine.CreateObject("Effect")), particles(object.AddComponent<ParticleSystem>()) {
        object.transform().SetPosition({1.0f, 2.0f, 3.0f});
        particles.lifetime = 1.0f;
        particles.gravity = glm::vec3(0.0f);
    }

    // Must stay declared before the two references, whose initialisers create the object and
    // component through it.
    Engine engine;
    GameObject& object;
    ParticleSystem& particles;
};

TEST_F(ParticleSystemTest, EmitsFromTheObjectWithSpeedsInTheRange) {
    particles.startSpeedMin = 2.0f;
    particles.startSpeedMax = 3.0f;
    particles.Emit(50);
    ASSERT_EQ(particles.Particles().size(), 50u);
    for (const auto& p : particles.Particles()) {
        EXPECT_EQ(p.position, glm::vec3(1.0f, 2.0f, 3.0f));
        float speed = glm::length(p.velocity);
        // The slack covers rounding when the length is computed back from the velocity.
        EXPECT_GE(speed, 2.0f - 1e-5f);
        EXPECT_LE(speed, 3.0f + 1e-5f);
    }
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsMaximum) {
    particles.maxParticles = 10;
    particles.Emit(8);
    particles.Emit(8);
    // The second burst would make 16, so only two of its particles fit.
    EXPECT_EQ(particles.Particles().size(), 10u);
}

TEST_F(ParticleSystemTest, ColourAndSizeMoveFromStartToEndOverTheLifetime) {
    particles.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
    particles.endColor = {0.0f, 0.0f, 1.0f, 0.0f};
    particles.startSize = 0.2f;
    particles.endSizeFactor = 0.5f;
    particles.Emit(1);
    const auto& p = particles.Particles().front();
    EXPECT_EQ(particles.ColorAt(p), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    particles.Simulate(0.5f);
    // Fetched again, so the checks do not depend on the earlier reference surviving the step.
    const auto& half = particles.Particles().front();
    EXPECT_NEAR(particles.ColorAt(half).r, 0.5f, 1e-5f);
    EXPECT_NEAR(particles.ColorAt(half).b, 0.5f, 1e-5f);
    EXPECT_NEAR(particles.ColorAt(half).a, 0.5f, 1e-5f);
    // The size runs from 0.2 to 0.2 * 0.5 = 0.1, which is 0.15 halfway.
    EXPECT_NEAR(particles.SizeAt(half), 0.15f, 1e-5f);
}

TEST_F(ParticleSystemTest, GravityBendsTheFlight) {
    particles.gravity = {0.0f, -10.0f, 0.0f};
    particles.startSpeedMin = particles.startSpeedMax = 0.0f;
    particles.Emit(1);
    // Ten steps make 0.5 s, so the speed reaches -5. The fall is 1.125 or 1.375 depending on
    // whether a step moves before or after accelerating; both pass the limit of 1 below.
    for (int i = 0; i < 10; ++i) {
        particles.Simulate(0.05f);
    }
    const auto& p = particles.Particles().front();
    EXPECT_NEAR(p.velocity.y, -5.0f, 1e-4f);
    EXPECT_LT(p.position.y, 2.0f - 1.0f);
}

TEST_F(ParticleSystemTest, ReportsStoppedOnceWhenTheLastParticleDies) {
    int stopped = 0;
    particles.onStopped = [&](ParticleSystem&) { ++stopped; };
    particles.Play();
    particles.Simulate(0.6f);
    EXPECT_TRUE(particles.IsAlive());
    EXPECT_EQ(stopped, 0);
    particles.Simulate(0.6f);
    EXPECT_FALSE(particles.IsAlive());
    // The particles died at 1.2 s, so this extra step must not report again. Play then arms the
    // callback for a second report.
    particles.Simulate(0.6f);
    EXPECT_EQ(stopped, 1);
    particles.Play();
    particles.Simulate(1.5f);
    EXPECT_EQ(stopped, 2);
}

TEST_F(ParticleSystemTest, SameSeedRepeatsTheBurst) {
    particles.seed = 9;
    particles.Emit(5);
    auto& other = engine.CreateObject("Other").AddComponent<ParticleSystem>();
    other.seed = 9;
    other.Emit(5);
    ASSERT_EQ(other.Particles().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        // Only velocities are compared, because the first object was moved and the positions need
        // not match.
        EXPECT_EQ(other.Particles()[i].velocity, particles.Particles()[i].velocity);
    }
}

TEST_F(ParticleSystemTest, AutoDestroyRemovesTheObjectAfterTheBurstInGameTime) {
    particles.autoDestroy = true;
    // A weak pointer watches the object without keeping it alive; the fixture's references must
    // not be used once it is gone.
    std::weak_ptr<GameObject> watched = object.shared_from_this();
    particles.Play();
    engine.time().SetTimeScale(0.0f);
    engine.RunOneFrame();
    engine.RunOneFrame();
    EXPECT_FALSE(watched.expired()) << "a paused game holds the effect";
    // Steps the particles directly past their lifetime, which works although the time scale is
    // still zero.
    particles.Simulate(2.0f);
    engine.RunOneFrame();
    EXPECT_TRUE(watched.expired() || watched.lock()->IsDestroyed());
}

} // namespace
} // namespace engine
