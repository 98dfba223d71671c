#include "common/event/Event.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class Counter : public ov::common::Receiver {
public:
    void OnValue(int value) { total += value; }
    long long total = 0;
};

// A raise over live bound handlers: the per-frame cost of a busy event.
void BM_EventInvokeBoundHandlers(benchmark::State& state) {
    std::vector<std::unique_ptr<Counter>> counters;
    ov::common::Event<int> event;
    for (long i = 0; i < state.range(0); ++i) {
        counters.push_back(std::make_unique<Counter>());
        event += ov::common::Action<int>::Bind(counters.back().get(), &Counter::OnValue);
    }
    for (auto _ : state) {
        event.Invoke(1);
    }
    benchmark::DoNotOptimize(counters.front()->total);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventInvokeBoundHandlers)->Arg(1)->Arg(8)->Arg(64);

// Subscribing and unsubscribing rebuild the list; this is what a screen pays when it opens and closes.
void BM_EventAddRemove(benchmark::State& state) {
    std::vector<std::unique_ptr<Counter>> counters;
    ov::common::Event<int> event;
    for (long i = 0; i < state.range(0); ++i) {
        counters.push_back(std::make_unique<Counter>());
        event += ov::common::Action<int>::Bind(counters.back().get(), &Counter::OnValue);
    }
    Counter extra;
    const auto handler = ov::common::Action<int>::Bind(&extra, &Counter::OnValue);
    for (auto _ : state) {
        event += handler;
        event -= handler;
    }
}
BENCHMARK(BM_EventAddRemove)->Arg(8)->Arg(64);

} // namespace
