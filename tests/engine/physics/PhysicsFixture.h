/*
 * Gives physics tests an engine whose time moves only when they say so, plus helpers that place
 * named colliders. A test either calls physics.Step directly or uses RunFrames, which also runs
 * the rest of the engine's frame.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace engine::test {

// An engine with a physics world and a clock the test steps by exact frames.
class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() : physics(engine.AddSystem(std::make_unique<PhysicsSystem>())) {
        engine.time().SetClock([this] { return now; });
    }

    void RunFrames(int frames, std::int64_t frameMicros = 20000) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves first so that the frame sees the new time. The default of 20000
            // microseconds is 0.02 s.
            now += frameMicros;
            engine.RunOneFrame();
        }
    }

    GameObject& Sphere(const std::string& name, const glm::vec3& position, float radius = 0.5f,
                       int layer = 0) {
        GameObject& object = engine.CreateObject(name);
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        object.AddComponent<SphereCollider>().SetRadius(radius);
        return object;
    }

    GameObject& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
        GameObject& object = engine.CreateObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetSize(size);
        return object;
    }

    // Order matters: the engine's clock reads now, so now must outlive the engine, and physics is
    // bound from the engine, which must exist first.
    std::int64_t now = 0;
    Engine engine;
    PhysicsSystem& physics;
};

} // namespace engine::test
