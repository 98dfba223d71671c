#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

// The workloads of docs/PERFORMANCE.md's comparison with a mainstream engine, built exactly as its Godot
// project builds them; each iteration is one measured unit (120 rays, one frame).
namespace {

constexpr float PI = 3.14159265358979f;
constexpr float GOLDEN_ANGLE = 2.39996323f;
constexpr int RAYS = 120;
constexpr int SPHERES = 30;
constexpr int MASKED_LAYER = 1;
constexpr int COUNT = 1000;

// Point i of n on a Fibonacci lattice over a sphere of the radius.
glm::vec3 Fibonacci(int i, int n, float radius) {
    const float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    const float r = std::sqrt(1.0f - y * y);
    const float a = static_cast<float>(i) * GOLDEN_ANGLE;
    return glm::vec3(std::cos(a) * r, y, std::sin(a) * r) * radius;
}

// A UV sphere of 16 segments and 10 rings as a triangle mesh: concave for the physics, hit from inside
// and out.
std::shared_ptr<engine::Mesh> UvSphere(float radius, int segments, int rings) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = PI * static_cast<float>(ring) / static_cast<float>(rings);
        for (int segment = 0; segment <= segments; ++segment) {
            const float azimuth = 2.0f * PI * static_cast<float>(segment) / static_cast<float>(segments);
            mesh->vertices.push_back({radius * std::sin(polar) * std::cos(azimuth), radius * std::cos(polar),
                                      radius * std::sin(polar) * std::sin(azimuth)});
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const auto i = static_cast<std::uint32_t>(ring) * stride + static_cast<std::uint32_t>(segment);
            mesh->triangles.insert(mesh->triangles.end(),
                                   {i, i + stride, i + 1, i + 1, i + stride, i + stride + 1});
        }
    }
    return mesh;
}

void Rays120(benchmark::State& state) {
    engine::Engine engine;
    auto& physics = engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
    engine.CreateObject("sphere").AddComponent<engine::MeshCollider>().SetSharedMesh(UvSphere(1.5f, 16, 10));
    for (int i = 0; i < SPHERES; ++i) {
        auto& ball = engine.CreateObject("ball");
        ball.SetLayer(i % 3 == 2 ? MASKED_LAYER : 0);
        ball.transform().SetPosition(Fibonacci(i, SPHERES, 2.2f));
        ball.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    }
    const std::uint32_t mask = ~(1U << MASKED_LAYER);
    std::vector<glm::vec3> origins;
    origins.reserve(RAYS);
    for (int i = 0; i < RAYS; ++i) {
        origins.push_back(Fibonacci(i, RAYS, 3.0f));
    }
    int hits = 0;
    for (auto _ : state) {
        for (const glm::vec3& origin : origins) {
            hits += physics.Raycast(origin, -origin, 3.0f, mask).has_value() ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits_per_batch"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(Rays120)->Unit(benchmark::kMicrosecond);

class Counter : public engine::Component {
public:
    void Update() override { ++_counter; }

private:
    std::int64_t _counter = 0;
};

// One frame of the engine with `count` components whose update adds 1 to a counter.
void Frame(benchmark::State& state, int count) {
    engine::Engine engine;
    std::int64_t clock = 0;
    engine.time().SetClock([&clock] { return clock; });
    for (int i = 0; i < count; ++i) {
        engine.CreateObject("counter").AddComponent<Counter>();
    }
    for (auto _ : state) {
        clock += 16667;
        engine.RunOneFrame();
    }
}
void EmptyFrame(benchmark::State& state) {
    Frame(state, 0);
}
void Updates1000(benchmark::State& state) {
    Frame(state, COUNT);
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(Updates1000)->Unit(benchmark::kMicrosecond);

// One frame's step of 1,000 linear tweens of a position over 600 s.
void Tweens1000(benchmark::State& state) {
    engine::Engine engine;
    auto& tweens = engine.AddSystem(std::make_unique<engine::TweenSystem>());
    for (int i = 0; i < COUNT; ++i) {
        auto& object = engine.CreateObject("moving");
        engine::Tweens::Move(object.transform(), {static_cast<float>(i), 1.0f, 2.0f}, 600.0)
            ->SetEase(engine::Ease::LINEAR);
    }
    for (auto _ : state) {
        tweens.Step(1.0 / 60.0, 1.0 / 60.0);
    }
}
// 30,000 steps are 500 s: every tween still runs at the last.
BENCHMARK(Tweens1000)->Unit(benchmark::kMicrosecond)->Iterations(30000);

} // namespace
