#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

// The per-frame poll of every source, with all of them playing: the audio system's share of a frame.
void BM_UpdateWithPlayingSources(benchmark::State& state) {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    auto device = state.range(1) == 0 ? engine::AudioDevice::OpenLoopback()
                                      : engine::AudioDevice::OpenSilent("benchmark");
    auto clip = engine::AudioClip::FromPcm("hum", std::vector<std::int16_t>(44100, 1000), 1, 44100);
    std::vector<std::shared_ptr<engine::AudioSource>> sources;
    for (int i = 0; i < state.range(0); ++i) {
        auto source = device->CreateSource("voice", "Sounds");
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
        sources.push_back(source);
    }
    for (auto _ : state) {
        device->Update(1.0 / 60.0);
    }
    // Seconds per update over a 60 Hz frame, in percent.
    state.counters["frame_budget_percent"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 6000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(state.range(1) == 0 ? "loopback" : "silent");
}

BENCHMARK(BM_UpdateWithPlayingSources)->Args({32, 0})->Args({32, 1});

} // namespace
