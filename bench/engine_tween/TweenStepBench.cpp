/*
 * Times one step of the tween system with 1,000 endless tweens running. 500 of them move or scale
 * 250 objects and 500 drive plain floats through a getter and a setter. A step of zero length and
 * a count check come before the timed loop, which then advances by a sixtieth of a second per
 * iteration.
 */
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr double FRAME_BUDGET_US = 16667.0;

// 1,000 running tweens of the usual kinds, half on transforms, stepped one 60 Hz frame at a time.
void BM_StepThousandTweens(benchmark::State& state) {
    engine::Engine engine;
    auto& tweens = engine.AddSystem(std::make_unique<engine::TweenSystem>());
    std::vector<float> values(500, 0.0f);
    for (int i = 0; i < 250; ++i) {
        auto& object = engine.CreateObject("animated");
        // Endless so the set stays the same size however long the benchmark runs.
        engine::Tweens::Move(object.transform(), {1, 2, 3}, 1.0)->SetLoops(-1, engine::LoopType::YOYO);
        engine::Tweens::Scale(object.transform(), {2, 2, 2}, 0.5)->SetLoops(-1, engine::LoopType::YOYO);
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The tween keeps this address for as long as it runs, so the vector must not grow or
        // shrink after this point.
        float* v = &values[i];
        engine::Tweens::To([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 0.7)
            ->SetEase(engine::Ease::OUT_BACK)
            .SetLoops(-1, engine::LoopType::RESTART);
    }
    tweens.Step(0.0, 0.0);
    // Two tweens on 250 objects plus 500 on floats make 1000. Any other count would time a
    // different load, so the run is abandoned.
    if (tweens.ActiveCount() != 1000) {
        state.SkipWithError("expected 1000 running tweens");
        return;
    }

    auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        tweens.Step(1.0 / 60.0, 1.0 / 60.0);
    }
    double micros =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    benchmark::DoNotOptimize(values.data());
    state.counters["frame_budget_%"] =
        micros / static_cast<double>(state.iterations()) / FRAME_BUDGET_US * 100.0;
    state.SetLabel("1000 tweens, one frame; target <= 100 us");
}
BENCHMARK(BM_StepThousandTweens)->Unit(benchmark::kMicrosecond);

} // namespace
