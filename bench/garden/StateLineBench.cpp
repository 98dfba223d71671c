#include "GardenSave.h"

#include "engine/automation/CommandLine.h"
#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/NullBackend.h"
#include "engine/platform/ScriptRunner.h"
#include "main/app/GameBootstrap.h"
#include "main/app/SceneLoadingService.h"
#include "main/garden/BushI18NReaderView.h"
#include "main/meta/MetaScene.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int MAX_START_FRAMES = 60 * 60;
// The garden's slots.
constexpr int PLACED = 10;

// The automation `state` line of the real game on the null backend, in a garden of `bushes` bushes: ten
// stand on the garden's slots, the others wait unplaced on one spot. Its time must grow with the bushes, not
// with their square: the case at 3,000 takes about ten times the case at 300.
void StateLineOfAGarden(benchmark::State& state) {
    const int bushes = static_cast<int>(state.range(0));
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() /
        ("orvanta-bench-state-" + std::to_string(::getpid()) + "-" + std::to_string(bushes));
    std::filesystem::remove_all(dataDir);
    {
        // Read with an engine of its own, gone before the game's engine becomes the current one.
        engine::Engine reader;
        ov::bench::WriteGardenSave(dataDir, ov::main::GameBootstrap::LoadContent(reader), bushes,
                                   ov::bench::SECONDS_TO_FULL, reader.time().UtcNowTicks(), PLACED);
    }
    {
        engine::NullBackend backend;
        engine::Engine engine;
        engine.application().SetDataPath(dataDir.string());
        backend.Create(engine);
        engine::AddPlatformSystems(engine, backend);
        std::ostringstream out;
        engine::ScriptRunner& runner = engine.AddSystem(std::make_unique<engine::ScriptRunner>(out));
        ov::main::GameBootstrap::Compose(engine, runner);
        engine::GameLoop loop(engine, backend);
        // Open, with every bush's view built (a view is built a frame or more after its bush is asked for).
        const auto gardenReady = [&engine, bushes] {
            const auto* loading = engine.FindObjectOfType<ov::main::SceneLoadingService>(true);
            return engine.scenes().ActiveSceneIndex() == engine::BuildIndex::GARDEN &&
                   (loading == nullptr || !loading->IsLoading()) &&
                   ov::main::MetaScene::Find(engine) != nullptr &&
                   engine.FindObjectsOfType<ov::main::BushI18NReaderView>().size() >=
                       static_cast<std::size_t>(bushes);
        };
        for (int frame = 0; frame < MAX_START_FRAMES && !gardenReady(); ++frame) {
            loop.RunOneFrame();
        }
        if (!gardenReady()) {
            state.SkipWithError("the garden never showed every bush");
        } else {
            std::size_t bytes = 0;
            for (auto _ : state) {
                const auto line = runner.State(engine);
                bytes = line.dump().size();
                benchmark::DoNotOptimize(bytes);
            }
            state.counters["bushes"] = bushes;
            state.counters["line_bytes"] = static_cast<double>(bytes);
        }
        engine.Quit();
        backend.Destroy(engine);
    }
    std::filesystem::remove_all(dataDir);
}

BENCHMARK(StateLineOfAGarden)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
