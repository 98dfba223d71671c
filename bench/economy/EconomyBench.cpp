/*
 * Measures how long the game takes to open its list windows and to cook a recipe, and fails a
 * benchmark whose slowest round exceeds the budget. Each benchmark builds a Garden, which runs the
 * composed game on a null backend until the garden is up, then drives it through its adapters and
 * services. The rounds are timed by hand as well as by the library, because the slowest one is
 * needed and not just the average. Preparation and closing happen while the library's timer is
 * paused.
 */
#include "adapter/recipe/RecipeListAdapter.h"
#include "adapter/shop/ShopAdapter.h"
#include "adapter/storage/StorageAdapter.h"
#include "businesslogic/service/IStorageService.h"
#include "data/factory/IGameSettingsFactory.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/CommandLine.h"
#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/NullBackend.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "main/app/GameBootstrap.h"
#include "main/meta/MetaController.h"
#include "main/meta/MetaScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A frame that opens a window, or a cooking with its saves, may take this long.
constexpr double BUDGET_MILLISECONDS = 2.0;
// Bounds the wait for the garden, so a game that does not get there cannot loop for ever.
constexpr int MAX_FRAMES = 600;

// The game on the null backend, opened into the garden of a new profile with the whole content.
class Garden {
public:
    // The name becomes a directory under the system's temporary path that is wiped on entry and
    // exit, so two gardens alive at once need different names.
    explicit Garden(const std::string& name) : _dataDir(fs::temp_directory_path() / name) {
        // Clears what an interrupted run may have left, or the profile would not be new.
        fs::remove_all(_dataDir);
        // Set before the game is composed, so that its files go to the temporary directory from
        // the start.
        _engine.application().SetDataPath(_dataDir.string());
        _backend.Create(_engine);
        engine::AddPlatformSystems(_engine, _backend);
        auto& runner = _engine.AddSystem(std::make_unique<engine::ScriptRunner>(_out));
        ov::main::GameBootstrap::Compose(_engine, runner);
        for (int frames = 0; frames < MAX_FRAMES && Controller() == nullptr; ++frames) {
            Frame();
        }
        // Lets the opening settle, so its remaining work is not counted in the first timed round.
        Frames(30);
    }

    ~Garden() {
        _backend.Destroy(_engine);
        _engine.Quit();
        // Comes after Quit, so files written up to that point are removed too.
        fs::remove_all(_dataDir);
    }

    ov::main::MetaController* Controller() const { return ov::main::MetaScene::Find(_engine); }
    // Needs a controller, so it is for use after the garden has opened.
    std::shared_ptr<ov::common::ILocator> Locator() const { return Controller()->Locator(); }

    void Frame() {
        _backend.PollEvents(_engine);
        _engine.RunOneFrame();
        _backend.Present(_engine);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

private:
    fs::path _dataDir;
    engine::NullBackend _backend;
    engine::Engine _engine;
    std::ostringstream _out;
};

double Milliseconds(std::chrono::steady_clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

// Call it after the loop, when the iteration count is complete. The slowest round decides, not the
// mean: nineteen rounds of 1 ms and one of 3 ms average 1.1 ms and still fail the 2 ms budget.
void Report(benchmark::State& state, double slowest, double total) {
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["slowest_ms"] = slowest;
    state.counters["mean_ms"] = mean;
    if (slowest > BUDGET_MILLISECONDS) {
        state.SkipWithError(("slowest " + std::to_string(slowest) + " ms, mean " + std::to_string(mean) +
                             " ms: over the budget")
                                .c_str());
    }
}

// Showing a list window and the frame that lays its whole list out, then closing it again (not timed).
template <typename TAdapter> void OpenWindow(benchmark::State& state, const char* name) {
    // Built before the loop, so starting the game is not part of any round.
    Garden garden(name);
    const auto adapter = garden.Controller()->GetAdapter<TAdapter>();
    double slowest = 0.0;
    double total = 0.0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        adapter->ShowView();
        garden.Frame();
        const double took = Milliseconds(begin);
        slowest = std::max(slowest, took);
        total += took;
        state.PauseTiming();
        adapter->View()->Hide();
        // Gives the window twenty frames to close, so the next round opens it afresh.
        garden.Frames(20);
        state.ResumeTiming();
    }
    Report(state, slowest, total);
}

void OpenTheShop(benchmark::State& state) {
    OpenWindow<ov::adapter::ShopAdapter>(state, "orvanta-bench-shop");
}

void OpenTheRecipeList(benchmark::State& state) {
    OpenWindow<ov::adapter::RecipeListAdapter>(state, "orvanta-bench-recipes");
}

// The storage after a change: the list is built again from the whole content.
void OpenTheStorageAfterAChange(benchmark::State& state) {
    Garden garden("orvanta-bench-storage");
    const auto adapter = garden.Controller()->GetAdapter<ov::adapter::StorageAdapter>();
    const auto storage = garden.Locator()->Get<ov::businesslogic::IStorageService>();
    double slowest = 0.0;
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Changes the storage before every showing, outside both timings, so each round pays for a
        // rebuilt list.
        storage->AddGold(1);
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        adapter->ShowView();
        garden.Frame();
        const double took = Milliseconds(begin);
        slowest = std::max(slowest, took);
        total += took;
        state.PauseTiming();
        adapter->View()->Hide();
        garden.Frames(20);
        state.ResumeTiming();
    }
    Report(state, slowest, total);
}

// The cook button: the storage change, the unlock and their two saves (with fsync), and the card's update.
void CookTheFirstRecipe(benchmark::State& state) {
    Garden garden("orvanta-bench-cook");
    const auto list = garden.Controller()->GetAdapter<ov::adapter::RecipeListAdapter>();
    const auto storage = garden.Locator()->Get<ov::businesslogic::IStorageService>();
    const auto recipe = garden.Locator()->Get<ov::data::IGameSettingsFactory>()->Recipes().front();
    // Passes the storage the amounts for one cooking. It is called again before each click, so
    // that every round has ingredients to cook with.
    const auto stock = [&] {
        for (const auto& needed : recipe->Ingredients()) {
            storage->UpdateStorage(
                ov::businesslogic::IStorageService::IngredientAmount(needed->Ingredient(), needed->Amount()));
        }
    };
    stock();
    // Selecting the recipe comes before the card's view is fetched, and that view is then clicked
    // in every round.
    list->RecipeAdapterOf(recipe)->View()->Click();
    const auto card = list->RecipeCard()->View();
    double slowest = 0.0;
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        stock();
        // Brings the card up to date with the new stock before the clock starts, so this refresh
        // is not charged to the cooking.
        list->RecipeCard()->UpdateCard(list->RecipeAdapterOf(recipe)->Model());
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        // No frame runs in this loop: the time covers just what the click does before it returns.
        card->Click();
        const double took = Milliseconds(begin);
        slowest = std::max(slowest, took);
        total += took;
    }
    Report(state, slowest, total);
}

// The round counts are fixed, since the library would otherwise choose them by run time and the
// slowest of a varying number of rounds would be hard to compare.
BENCHMARK(OpenTheShop)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(OpenTheRecipeList)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(OpenTheStorageAfterAChange)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(CookTheFirstRecipe)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
