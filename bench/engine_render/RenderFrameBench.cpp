/*
 * Measures the wall time of a whole frame rendered into a 540 x 960 offscreen context: five lit
 * spheres from the engine's scene, then 50 textured quads from an overlay pass. The context is
 * created first and outlives the engine, which sits in an inner block. One frame runs untimed,
 * then an iteration is one engine frame followed by a buffer swap. Triangle and draw call counts
 * are read after the loop, and the label records the thread settings the figure depends on.
 */
#include "engine/core/Engine.h"
#include "engine/core/MeshFilter.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/GlContext.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Run as `LP_NUM_THREADS=2 taskset -c 0,1 bench_engine_render` for the two-core figure; the target is a
// median of at most 10 ms per frame there.
void OffscreenFrame(benchmark::State& state) {
    using namespace engine;
    std::string error;
    GlContextOptions options;
    options.width = 540;
    options.height = 960;
    auto context = GlContext::Create(GlContext::Mode::Offscreen, options, &error);
    // Without a context there is nothing to render into, so the benchmark reports the creation
    // error and ends before any engine exists.
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        // The render system holds a raw pointer to the context, so the engine and the texture must
        // be gone before the context is. The block's end sees to that.
        Engine engine;
        auto& render = engine.AddSystem(std::make_unique<RenderSystem>(context.get()));

        GameObject& cameraObject = engine.CreateObject("Main Camera");
        cameraObject.SetTag(Camera::MAIN_CAMERA_TAG);
        cameraObject.AddComponent<Camera>();
        cameraObject.transform().SetPosition({0.0f, 0.0f, -6.0f});
        GameObject& light = engine.CreateObject("Light");
        // Turns the +Z axis onto the light's direction, which points mostly downwards. Both
        // vectors have to be of unit length, hence the normalize.
        light.transform().SetRotation(
            glm::quat(glm::vec3(0.0f, 0.0f, 1.0f), glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f))));
        light.AddComponent<DirectionalLight>();

        // Five spheres of 1,000 triangles each: 5,000 lit triangles, a bush's worth.
        for (int i = 0; i < 5; ++i) {
            GameObject& sphere = engine.CreateObject("Sphere");
            sphere.AddComponent<MeshFilter>().mesh = MeshFactory::UvSphere(0.9f, 25, 21);
            sphere.AddComponent<MeshRenderer>().material.color = {0.35f, 0.7f, 0.35f, 1.0f};
            sphere.transform().SetPosition(
                {-2.0f + static_cast<float>(i), static_cast<float>(i % 2) - 0.5f, 0.0f});
        }
        std::vector<std::uint8_t> pixels(std::size_t{64} * 64 * 4, 200);
        auto texture = Texture::FromPixels(64, 64, pixels.data());
        // The pass refers to the local texture by reference, so no frame may run once this block
        // has ended.
        render.AddOverlayPass(0, [&](Renderer2D& r) {
            for (int i = 0; i < 50; ++i) {
                // Ten rows of five: quad 7 is in column 2 and row 1, at x = 220 and y = 110.
                float x = static_cast<float>((i % 5) * 100 + 20);
                const int row = i / 5;
                float y = static_cast<float>(row * 90 + 20);
                r.DrawQuad({x, y, 80.0f, 60.0f}, texture.get(), {1.0f, 1.0f, 1.0f, 0.8f});
            }
        });

        // The first frame is kept out of the timing, so one-off work it does is not counted.
        engine.RunOneFrame();
        context->SwapBuffers();
        for (auto _ : state) {
            engine.RunOneFrame();
            // Offscreen, this waits for llvmpipe to finish the frame.
            context->SwapBuffers();
        }
        state.counters["triangles"] = static_cast<double>(render.LastStats().triangles);
        state.counters["drawCalls"] = static_cast<double>(render.LastStats().drawCalls);
    }
    state.counters["hardwareThreads"] = static_cast<double>(std::thread::hardware_concurrency());
    const char* lpThreads = std::getenv("LP_NUM_THREADS");
    // getenv returns null for an unset variable, and a string cannot be built from null.
    state.SetLabel(std::string("LP_NUM_THREADS=") + (lpThreads ? lpThreads : "unset") +
                   ", hardware_concurrency=" + std::to_string(std::thread::hardware_concurrency()));
}

BENCHMARK(OffscreenFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
