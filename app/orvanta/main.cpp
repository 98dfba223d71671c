#include "DemoScene.h"

#include "engine/platform/CommandLine.h"
#include "main/app/GameBootstrap.h"
#include "main/level/controller/LevelStart.h"
#include "util/random/Random.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    const auto startLevel = ov::main::LevelStart::Parse(argc, argv);
    if (!startLevel.error.empty()) {
        std::cerr << "orvanta: " << startLevel.error << "\n";
        return ov::main::LevelStart::EXIT_BAD_INPUT;
    }
    std::vector<const char*> args;
    for (const auto& arg : startLevel.rest) {
        args.push_back(arg.c_str());
    }
    bool unknownBush = false;
    engine::CommandLine::Hooks hooks;
    hooks.seed = [](std::uint64_t seed) { ov::util::Random::Seed(seed); };
    hooks.compose = [&](engine::Engine& engine, engine::ScriptRunner& runner, const engine::LaunchOptions&) {
        // The renderer test scene stays reachable as scene 4 beside the game.
        ov::app::RegisterDemoScene(engine, runner);
        try {
            ov::main::GameBootstrap::Compose(engine, runner, startLevel.bushID);
        } catch (const ov::main::StartLevelError&) {
            unknownBush = true;
            throw;
        }
    };
    const int code =
        engine::CommandLine::Run(static_cast<int>(args.size()), args.data(), hooks, std::cout, std::cerr);
    return unknownBush ? ov::main::LevelStart::EXIT_BAD_INPUT : code;
}
