#include "DemoScene.h"

#include "engine/platform/CommandLine.h"
#include "main/app/GameBootstrap.h"
#include "util/random/Random.h"

#include <iostream>

int main(int argc, char** argv) {
    engine::CommandLine::Hooks hooks;
    hooks.seed = [](std::uint64_t seed) { ov::util::Random::Seed(seed); };
    hooks.compose = [](engine::Engine& engine, engine::ScriptRunner& runner, const engine::LaunchOptions&) {
        // The renderer test scene stays reachable as scene 4 beside the game.
        ov::app::RegisterDemoScene(engine, runner);
        ov::main::GameBootstrap::Compose(engine, runner);
    };
    return engine::CommandLine::Run(argc, argv, hooks, std::cout, std::cerr);
}
