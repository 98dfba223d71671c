/*
 * Starts the game by filling the hooks of engine::CommandLine and handing them to Run. The options
 * hook binds the game's own flags to locals of main, and the compose hook later passes those
 * values to GameBootstrap, so parsing has to come before composing. A start level that composing
 * refuses is remembered in a flag, which decides the exit code once Run has returned.
 */
#include "DemoScene.h"

#include "cli/CommandLineStyle.h"
#include "engine/automation/CommandLine.h"
#include "main/app/GameBootstrap.h"
#include "main/level/controller/LevelStart.h"
#include "main/menu/PictureLibrary.h"
#include "util/random/Random.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <limits>
#include <optional>

namespace {

// Printed as it stands, line breaks and column spacing included. It promises exit code 2 for a bad
// bush ID, so LevelStart::EXIT_BAD_INPUT, which main returns in that case, has to agree with it.
constexpr const char* HELP_FOOTER = R"(Data folder:
  The save, its earlier copy, the settings, the log and the analytics events live in
  $XDG_DATA_HOME/Orvanta/orvanta/ (XDG_DATA_HOME is used only when it is an absolute path), else
  ~/.local/share/Orvanta/orvanta/; --data-dir chooses another.

Environment:
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG   the first language, in gettext's order, until the player picks one
  XDG_DATA_HOME                          where the data folder lives
  DISPLAY, WAYLAND_DISPLAY               the desktop the window opens on
  ALSOFT_DRIVERS                         OpenAL Soft's audio driver (null plays silently)
  LP_NUM_THREADS                         the threads of Mesa's software renderer (llvmpipe)

Exit codes:
  0  the game ended normally
  1  start-up failed, a script command failed, or the final save or the recording could not be written
  2  a bad flag, script, session file or bush ID)";

} // namespace

int main(int argc, char** argv) {
    // Stays empty when the flag is not given, so 0, which the range check admits, remains distinct
    // from no choice at all.
    std::optional<int> startLevel;
    ov::main::TestAdNetworkFlag::Override ads;
    bool unknownBush = false;
    engine::CommandLine::Hooks hooks;
    hooks.seed = [](std::uint64_t seed) { ov::util::Random::Seed(seed); };
    hooks.options = [&](CLI::App& app) {
        app.footer(HELP_FOOTER);
        app.add_option(
               ov::main::LevelStart::FLAG, startLevel,
               "start in the level of the garden's first bush of this content identity (101 is BLUE0)")
            ->type_name("ID")
            ->check(ov::cli::CommandLineStyle::WholeNumber(0, std::numeric_limits<int>::max()));
        // The callback dereferences Parse's result without testing it. That relies on the check
        // attached below: CLI11 runs validators before the callback, so text that Parse refuses
        // does not get this far. Without the check, a bad value would dereference an empty
        // optional.
        app.add_option_function<std::string>(
               ov::main::TestAdNetworkFlag::FLAG,
               [&ads](const std::string& text) { ads = *ov::main::TestAdNetworkFlag::Parse(text); },
               "the test ad network's fill rate, load latency in seconds and display failure rate, in place "
               "of "
               "the ads settings' (fill=1,latency=0.1,fail=0)")
            ->type_name(ov::main::TestAdNetworkFlag::VALUE_NAME)
            ->check(CLI::Validator(
                [](std::string& text) {
                    // The parser's message already names the bad part of the value.
                    std::string error;
                    // A CLI11 validator accepts a value by returning an empty string and rejects
                    // it by returning the message to show.
                    return ov::main::TestAdNetworkFlag::Parse(text, &error).has_value() ? std::string()
                                                                                        : error;
                },
                ""));
    };
    hooks.windowIcon = [](engine::Engine& engine) {
        return ov::main::PictureLibrary::ForEngine(engine)->Find("icons/app/orvanta.png").string();
    };
    hooks.compose = [&](engine::Engine& engine, engine::ScriptRunner& runner, const engine::LaunchOptions&) {
        // The renderer test scene keeps build index 4 beside the game's scenes; the game never loads it.
        ov::app::RegisterDemoScene(engine, runner);
        try {
            ov::main::GameBootstrap::Compose(engine, runner, startLevel, ads);
        } catch (const ov::main::StartLevelError&) {
            // Run hands back only an int, so this flag carries the cause past it. The rethrow
            // still lets start-up fail; swallowing the exception would let the launch go on with a
            // composition that was cut short.
            unknownBush = true;
            throw;
        }
    };
    // The hooks hold references to startLevel, ads and unknownBush, so those locals must outlive
    // this call. The flag is meaningful only after Run has returned, which is why the code is
    // stored first and chosen afterwards.
    const int code = engine::CommandLine::Run(argc, argv, hooks, std::cout, std::cerr);
    // An unknown bush is bad input, like a bad flag, not a failure of the game.
    return unknownBush ? ov::main::LevelStart::EXIT_BAD_INPUT : code;
}
