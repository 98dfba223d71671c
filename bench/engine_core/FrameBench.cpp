#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

class Ticker : public engine::Component {
public:
    void Update() override { _ticks += 1; }
    std::int64_t Ticks() const { return _ticks; }

private:
    std::int64_t _ticks = 0;
};

constexpr double FRAME_BUDGET_MICROS = 1e6 / 60.0;

// One frame of 1,000 active components with Update; the target is at most 20 us.
void BM_FrameOfThousandUpdatingComponents(benchmark::State& state) {
    engine::Engine engine;
    std::int64_t clock = 0;
    engine.time().SetClock([&clock] { return clock; });
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine.CreateObject("Ticker").AddComponent<Ticker>();
    }
    clock += 16667;
    engine.RunOneFrame();
    double totalMicros = 0.0;
    for (auto _ : state) {
        clock += 16667;
        const auto start = std::chrono::steady_clock::now();
        engine.RunOneFrame();
        totalMicros +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    benchmark::DoNotOptimize(engine.FindObjectOfType<Ticker>()->Ticks());
    state.counters["frame_us"] = benchmark::Counter(totalMicros, benchmark::Counter::kAvgIterations);
    state.counters["budget_pct"] =
        benchmark::Counter(totalMicros * 100.0 / FRAME_BUDGET_MICROS, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameOfThousandUpdatingComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
