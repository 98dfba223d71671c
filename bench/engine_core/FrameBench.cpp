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

// Reacts to events only: the frame passes never visit it.
class Listener : public engine::Component {
public:
    void OnEnable() override { _enables += 1; }

private:
    std::int64_t _enables = 0;
};

constexpr double FRAME_BUDGET_MICROS = 1e6 / 60.0;
// Tickers under a chain of parents, so an activity check that walked up the chain would show.
constexpr int NESTING = 4;

void TimeFrames(benchmark::State& state, engine::Engine& engine, std::int64_t& clock, int updating) {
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
    state.counters["ns_per_component"] =
        benchmark::Counter(totalMicros * 1000.0 / updating, benchmark::Counter::kAvgIterations);
    state.counters["budget_pct"] =
        benchmark::Counter(totalMicros * 100.0 / FRAME_BUDGET_MICROS, benchmark::Counter::kAvgIterations);
}

// One frame of N active components with Update, each on an object of its own; the target is at most 6 us
// for 1,000 and the same cost per component up to 10,000.
void BM_FrameOfUpdatingComponents(benchmark::State& state) {
    engine::Engine engine;
    std::int64_t clock = 0;
    engine.time().SetClock([&clock] { return clock; });
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine.CreateObject("Ticker").AddComponent<Ticker>();
    }
    TimeFrames(state, engine, clock, count);
}
BENCHMARK(BM_FrameOfUpdatingComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same N tickers, each NESTING levels deep, among ten times as many components that only listen.
void BM_FrameOfUpdatingComponentsInACrowd(benchmark::State& state) {
    engine::Engine engine;
    std::int64_t clock = 0;
    engine.time().SetClock([&clock] { return clock; });
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* parent = &engine.CreateObject("Group");
        for (int level = 1; level < NESTING; ++level) {
            parent = &engine.CreateObject("Level", &parent->transform());
        }
        parent->AddComponent<Ticker>();
        for (int j = 0; j < 10; ++j) {
            parent->AddComponent<Listener>();
        }
    }
    TimeFrames(state, engine, clock, count);
}
BENCHMARK(BM_FrameOfUpdatingComponentsInACrowd)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
