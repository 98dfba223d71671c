#include "DemoScene.h"

#include "cli/CommandLineStyle.h"
#include "engine/automation/CommandLine.h"
#include "main/app/GameBootstrap.h"
#include "main/level/controller/LevelStart.h"
#include "util/random/Random.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <limits>
#include <optional>

int main(int argc, char** argv) {
    std::optional<int> startLevel;
    bool unknownBush = false;
    engine::CommandLine::Hooks hooks;
    hooks.seed = [](std::uint64_t seed) { ov::util::Random::Seed(seed); };
    hooks.options = [&](CLI::App& app) {
        app.add_option(
               ov::main::LevelStart::FLAG, startLevel,
               "start in the level of the garden's first bush of this content identity (101 is BLUE0)")
            ->type_name("BUSHID")
            ->check(ov::cli::CommandLineStyle::WholeNumber(0, std::numeric_limits<int>::max()));
    };
    hooks.compose = [&](engine::Engine& engine, engine::ScriptRunner& runner, const engine::LaunchOptions&) {
        // The renderer test scene keeps build index 4 beside the game's scenes; the game never loads it.
        ov::app::RegisterDemoScene(engine, runner);
        try {
            ov::main::GameBootstrap::Compose(engine, runner, startLevel);
        } catch (const ov::main::StartLevelError&) {
            unknownBush = true;
            throw;
        }
    };
    const int code = engine::CommandLine::Run(argc, argv, hooks, std::cout, std::cerr);
    // An unknown bush is bad input, like a bad flag, not a failure of the game.
    return unknownBush ? ov::main::LevelStart::EXIT_BAD_INPUT : code;
}
