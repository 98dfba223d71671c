/*
 * Times launches of the game executable from the outside. The script is written once; each
 * iteration then lays out a new save, starts the process through a pipe and reads its output line
 * by line until it ends. IsInteractive judges the lines, and the first one that passes gives the
 * iteration its time.
 */
#include "GardenSave.h"

#include "common/time/DateTime.h"
#include "engine/core/Engine.h"
#include "main/app/GameBootstrap.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A well-played profile: a bush on every slot, every ingredient in stock, every recipe unlocked.
constexpr int BUSHES = 10;
// Only picks the label; a slower run is still reported in full.
constexpr double BUDGET_MILLISECONDS = 80.0;
constexpr int MAX_FRAMES = 600;

long long UtcNowTicks() {
    const auto seconds = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // The count is in milliseconds, each worth 10,000 ticks of 100 ns: 1,500 ms after the epoch
    // adds 15,000,000 ticks.
    return ov::common::DateTime::UNIX_EPOCH_TICKS + seconds.count() * 10'000;
}

// The garden answers taps: it is open, the loading screen is gone and every bush stands on its slot.
bool IsInteractive(const std::string& line) {
    if (line.empty() || line.front() != '{') {
        return false;
    }
    const auto state = nlohmann::json::parse(line, nullptr, false);
    // The defaults stand for not ready, so a line that lacks a field is turned down; a missing
    // `loading` counts as still loading. Text that does not parse comes back discarded instead of
    // throwing.
    if (state.is_discarded() || state.value("cmd", "") != "state" || state.value("scene", 0) != 1 ||
        state.value("loading", true) || !state.contains("garden") || state.at("garden").is_null()) {
        return false;
    }
    return state.at("garden").at("bushes").size() == static_cast<std::size_t>(BUSHES);
}

// The whole process on the null backend, from its launch to the first state line that finds the garden
// interactive. The script asks for the state after every frame.
void StartUpToTheGardensFirstInteractiveFrame(benchmark::State& state) {
    const fs::path work =
        fs::temp_directory_path() / ("orvanta-bench-garden-startup-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path script = work / "run.script";
    {
        // The block closes the stream, so the whole script is on disk before the first launch
        // reads it.
        std::ofstream out(script);
        for (int frame = 0; frame < MAX_FRAMES; ++frame) {
            out << "frames 1\nstate\n";
        }
    }
    engine::Engine reader;
    const ov::main::GameContent content = ov::main::GameBootstrap::LoadContent(reader);
    double slowest = 0.0;
    int frames = 0;
    for (auto _ : state) {
        const fs::path dataDir = work / "data";
        // Each launch starts from the same fresh save, whatever the one before left behind. This
        // happens before the clock starts and is not timed.
        fs::remove_all(dataDir);
        ov::bench::WriteGardenSave(dataDir, content, BUSHES, ov::bench::SECONDS_TO_FULL, UtcNowTicks());
        const std::string command = std::string(ORVANTA_EXECUTABLE) + " --backend null --data-dir '" +
                                    dataDir.string() + "' --script '" + script.string() + "' 2>/dev/null";
        // Taken before popen, so starting the shell and the process counts towards the result.
        const auto begin = Clock::now();
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) {
            state.SkipWithError("cannot start orvanta");
            return;
        }
        double elapsed = -1.0;
        frames = 0;
        char buffer[1 << 16];
        // Reading goes on after the garden is interactive, so the process can finish its script
        // without blocking on a full pipe. The negative `elapsed` marks that no line has passed
        // yet, and later lines leave the time alone.
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            const std::string line(buffer);
            frames += line.rfind("{\"cmd\":\"frames\"", 0) == 0 ? 1 : 0;
            if (elapsed < 0.0 && IsInteractive(line)) {
                elapsed = std::chrono::duration<double>(Clock::now() - begin).count();
            }
        }
        ::pclose(pipe);
        if (elapsed < 0.0) {
            state.SkipWithError("the garden never became interactive");
            return;
        }
        state.SetIterationTime(elapsed);
        slowest = std::max(slowest, elapsed * 1000.0);
    }
    // The slowest launch decides the label, so a single one over 80 ms misses the target even if
    // the average is below it.
    state.counters["slowest_ms"] = slowest;
    state.counters["target_ms"] = BUDGET_MILLISECONDS;
    state.SetLabel(slowest <= BUDGET_MILLISECONDS ? "target met" : "target MISSED");
    fs::remove_all(work);
}

BENCHMARK(StartUpToTheGardensFirstInteractiveFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace
