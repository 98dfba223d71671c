/*
 * Times 120 rays shot at a cloud of 30 spheres standing over a triangle mesh, with one RaycastAll
 * call per ray. The scene is built once in front of the timed loop, so an iteration holds nothing
 * but ray queries. A second clock around the loop gives the mean time per iteration, which is
 * reported as a share of a 60 Hz frame next to the library's own figures.
 */
#include "engine/core/Engine.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace {

constexpr double FRAME_BUDGET_US = 16667.0;

// A ground of 32 x 32 quads (2,048 triangles) under a bush-sized cloud of foliage spheres.
std::shared_ptr<engine::Mesh> Ground() {
    auto mesh = std::make_shared<engine::Mesh>();
    // N counts quads per side, so a side has N + 1 = 33 vertices and the grid 33 * 33 = 1089.
    constexpr int N = 32;
    for (int z = 0; z <= N; ++z) {
        for (int x = 0; x <= N; ++x) {
            const float fx = static_cast<float>(x);
            const float fz = static_cast<float>(z);
            const float half = static_cast<float>(N) / 2.0f;
            mesh->vertices.push_back({fx - half, 0.02f * std::sin(fx * 0.7f + fz), fz - half});
        }
    }
    for (int z = 0; z < N; ++z) {
        for (int x = 0; x < N; ++x) {
            // Vertices were pushed row by row, so the next row starts N + 1 further on. The first
            // quad gets the triangles 0, 33, 1 and 1, 33, 34, which share the edge from 1 to 33.
            std::uint32_t i = static_cast<std::uint32_t>(z * (N + 1) + x);
            mesh->triangles.insert(mesh->triangles.end(), {i, i + N + 1, i + 1, i + 1, i + N + 1, i + N + 2});
        }
    }
    return mesh;
}

void BM_RaycastsNearestHit(benchmark::State& state) {
    engine::Engine engine;
    auto& physics = engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
    for (int i = 0; i < 30; ++i) {
        float a = static_cast<float>(i) * 2.39996f;
        auto& leaf = engine.CreateObject("leaf");
        leaf.SetTag("BushGreens");
        leaf.SetLayer(8);
        leaf.transform().SetPosition(
            {std::cos(a) * 1.2f, 1.5f + 0.04f * static_cast<float>(i), std::sin(a) * 1.2f});
        leaf.AddComponent<engine::SphereCollider>().SetRadius(0.6f);
    }
    auto& ground = engine.CreateObject("ground");
    ground.SetTag("Ground");
    ground.AddComponent<engine::MeshCollider>().SetSharedMesh(Ground());

    // Rays from a sphere around the bush towards its centre, as the berry placement probes do.
    const glm::vec3 center{0.0f, 1.5f, 0.0f};
    int found = 0;
    auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int i = 0; i < 120; ++i) {
            // The half step keeps y off the poles: it runs from 0.9917 at i = 0 to -0.9917 at i =
            // 119, so r stays above zero.
            float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / 120.0f;
            float r = std::sqrt(1.0f - y * y);
            float a = static_cast<float>(i) * 2.39996f;
            glm::vec3 origin = center + glm::vec3(std::cos(a) * r, y, std::sin(a) * r) * 4.0f;
            auto hits = physics.RaycastAll(origin, center - origin, engine::PhysicsSystem::INFINITE_DISTANCE,
                                           engine::PhysicsSystem::ALL_LAYERS, 5);
            // A ray may hit nothing, so the list is tested before its front is read.
            if (!hits.empty() && hits.front().Tag() == "BushGreens") {
                ++found;
            }
        }
    }
    double micros =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    benchmark::DoNotOptimize(found);
    // A mean of 300 us gives 300 / 16667 * 100, about 1.8 percent.
    state.counters["frame_budget_%"] =
        micros / static_cast<double>(state.iterations()) / FRAME_BUDGET_US * 100.0;
    state.SetLabel("120 rays, 30 spheres + 2048-triangle mesh; target <= 300 us");
}
BENCHMARK(BM_RaycastsNearestHit)->Unit(benchmark::kMicrosecond);

} // namespace
