#include "BusyGarden.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Warm opens on the null backend: the median and the 95th percentile of OPENS opens.
constexpr double MEDIAN_BUDGET_MS = 2.0;
constexpr double P95_BUDGET_MS = 6.0;
constexpr int OPENS = 60;
// A cold open drawn offscreen, its first frame included, fits in one 60 Hz frame.
constexpr double COLD_BUDGET_MS = 16.7;
constexpr int COLD_RUNS = 5;
constexpr int SETTLE_FRAMES = 30;

// A window of the garden: the buttons that lead to it (not timed), the one that opens it and the path of
// buttons that close everything again, each button by its object's name below an optional scope.
struct WindowWay {
    const char* window;
    std::vector<const char*> before;
    const char* opener;
    std::vector<const char*> closers;
};

const std::vector<WindowWay>& Windows() {
    static const std::vector<WindowWay> windows{
        {"Storage", {}, "StorageButton", {"Storage/CloseButton"}},
        {"IngredientCard",
         {"StorageButton"},
         "Ingredient.Blueberry",
         {"IngredientCard/OkButton", "Storage/CloseButton"}},
        {"RecipeList", {}, "RecipesButton", {"RecipeList/CloseButton"}},
        {"RecipeCard",
         {"RecipesButton"},
         "Recipe.BlueberryLemonade",
         {"RecipeCard/CloseButton", "RecipeList/CloseButton"}},
        {"Shop", {}, "ShopButton", {"Shop/CloseButton"}},
        {"ProductCard", {"ShopButton"}, "Product.SugarPack", {"ProductCard/CloseButton", "Shop/CloseButton"}},
        {"RewardedGold",
         {"ShopButton"},
         "RestoreGoldButton",
         {"RewardedGold/CloseButton", "Shop/CloseButton"}},
        {"About", {"MenuButton"}, "AboutButton", {"About/CloseButton", "MenuButton"}},
    };
    return windows;
}

engine::GameObject* FindBelow(engine::GameObject& root, const std::string& name) {
    for (engine::Transform* child : root.transform().Children()) {
        engine::GameObject& object = child->gameObject();
        if (!object.ActiveInHierarchy()) {
            continue;
        }
        if (object.Name() == name) {
            return &object;
        }
        if (engine::GameObject* found = FindBelow(object, name)) {
            return found;
        }
    }
    return nullptr;
}

// What `tap-object` reaches: "Scope/Name" is a Name below the active Scope.
void Click(engine::Engine& engine, const std::string& path) {
    const auto slash = path.find('/');
    engine::GameObject* object = nullptr;
    if (slash == std::string::npos) {
        object = engine.FindObjectByName(path);
    } else if (engine::GameObject* scope = engine.FindObjectByName(path.substr(0, slash))) {
        object = FindBelow(*scope, path.substr(slash + 1));
    }
    engine::Button* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr || !button->IsInteractable()) {
        throw std::runtime_error("no button to press at " + path);
    }
    button->onClick.Invoke();
}

void Frames(ov::bench::BusyGarden& garden, int count) {
    for (int i = 0; i < count; ++i) {
        garden.RunFrame();
    }
}

// The press on the opener and the frame that shows the window, in milliseconds.
double TimedOpen(ov::bench::BusyGarden& garden, const WindowWay& way) {
    for (const char* step : way.before) {
        Click(garden.Engine(), step);
        Frames(garden, SETTLE_FRAMES);
    }
    const auto begin = Clock::now();
    Click(garden.Engine(), way.opener);
    garden.RunFrame();
    const double took = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    if (garden.Engine().FindObjectByName(way.window) == nullptr) {
        throw std::runtime_error(std::string("the window ") + way.window + " did not open");
    }
    return took;
}

void CloseAll(ov::bench::BusyGarden& garden, const WindowWay& way) {
    Frames(garden, SETTLE_FRAMES);
    for (const char* step : way.closers) {
        Click(garden.Engine(), step);
        Frames(garden, SETTLE_FRAMES);
    }
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    return values[std::min(index, values.size() - 1)];
}

// Opening one window of a garden again and again on the null backend, the first open left out of the figures
// (it is the cold one). Manual time: only the press and its frame count, not the closing between opens.
void OpenWindowWarm(benchmark::State& state, const WindowWay& way) {
    try {
        ov::bench::BusyGarden garden("null", false);
        TimedOpen(garden, way);
        CloseAll(garden, way);
        std::vector<double> times;
        for (auto _ : state) {
            times.push_back(TimedOpen(garden, way));
            state.SetIterationTime(times.back() / 1000.0);
            CloseAll(garden, way);
        }
        const double median = Percentile(times, 0.5);
        const double p95 = Percentile(times, 0.95);
        state.counters["median_ms"] = median;
        state.counters["p95_ms"] = p95;
        state.counters["slowest_ms"] = Percentile(times, 1.0);
        state.SetLabel(median <= MEDIAN_BUDGET_MS && p95 <= P95_BUDGET_MS ? "target met" : "OVER THE TARGET");
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

// The first open of the window in a freshly started game drawn offscreen, its first frame included; each
// iteration starts the game anew.
void OpenWindowCold(benchmark::State& state, const WindowWay& way) {
    try {
        std::vector<double> times;
        for (auto _ : state) {
            ov::bench::BusyGarden garden("offscreen", false);
            Frames(garden, SETTLE_FRAMES);
            times.push_back(TimedOpen(garden, way));
            state.SetIterationTime(times.back() / 1000.0);
        }
        const double median = Percentile(times, 0.5);
        state.counters["median_ms"] = median;
        state.counters["slowest_ms"] = Percentile(times, 1.0);
        state.SetLabel(median <= COLD_BUDGET_MS ? "target met" : "OVER THE TARGET");
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

const bool REGISTERED = [] {
    for (const WindowWay& way : Windows()) {
        benchmark::RegisterBenchmark((std::string("OpenWindow/null/") + way.window).c_str(),
                                     [&way](benchmark::State& state) { OpenWindowWarm(state, way); })
            ->Iterations(OPENS)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("OpenWindowCold/offscreen/") + way.window).c_str(),
                                     [&way](benchmark::State& state) { OpenWindowCold(state, way); })
            ->Iterations(COLD_RUNS)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
