#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace CLI {
class App;
} // namespace CLI

namespace engine {

class Engine;
class IBackend;
class ScriptRunner;

// The systems every run gets on top of its backend, in their order (benchmarks that start the game in-process
// use the same).
void AddPlatformSystems(Engine& engine, IBackend& backend);

struct LaunchOptions {
    std::string backend = "window";
    bool backendChosen = false;
    bool fullscreen = false;
    std::string dataDir;
    std::string assetsDir;
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::string scriptPath;
    std::string recordPath;
    std::string replayPath;
    // A tap without a target fails the run.
    bool strict = false;
    std::string junitPath;
    std::string controlPath;
    // The game's own flags as given (name, value), in the order given: a recording keeps them.
    std::vector<std::pair<std::string, std::string>> gameFlags;
    // Every flag the game added ("--start-level"): the only ones a session may bring.
    std::vector<std::string> gameFlagNames;
    // A replay without --data-dir runs in a fresh temporary folder, removed at the end unless kept.
    bool keepData = false;
    std::optional<glm::ivec2> size; // the window's points, the offscreen and null screens' pixels
    std::optional<int> dpi;
};

// The command line of the orvanta executable:
//   orvanta [--backend window|offscreen|null] [--fullscreen] [--data-dir DIR] [--assets-dir DIR] [--seed N]
//           [--frames N] [--seconds S] [--script FILE] [--record FILE | --replay FILE [--keep-data]]
//           [--strict] [--junit FILE] [--control PATH] [--size WxH] [--dpi N]
// Exit codes: 0 done, 1 start-up failure, a failed script command or a run whose final save or recording was
// not written, 2 bad flag or bad script.
class CommandLine {
public:
    static constexpr int MIN_SCREEN_SIDE = 64;
    static constexpr int MAX_SCREEN_SIDE = 8192;
    static constexpr int MIN_DPI = 40;
    static constexpr int MAX_DPI = 1000;

    // "WxH" with both sides from MIN_SCREEN_SIDE to MAX_SCREEN_SIDE; nothing for any other text.
    static std::optional<glm::ivec2> ParseScreenSize(const std::string& text);

    struct Hooks {
        // --seed N: seeds the game's random facade (the engine knows nothing of it).
        std::function<void(std::uint64_t)> seed;
        // Registers scenes, templates, script commands and state fields, and starts the first scene load.
        std::function<void(Engine&, ScriptRunner&, const LaunchOptions&)> compose;
        // Adds the game's own flags to the one parser, so --help lists them and bad values exit with 2.
        std::function<void(CLI::App&)> options;
        // The PNG file of the window's icon, found once the asset root is known; empty for none.
        std::function<std::string(Engine&)> windowIcon;
    };

    // Returns the options, or nothing with exitCode set when the run ends here (--help or a bad flag).
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::ostream& out,
                                              std::ostream& err, int& exitCode,
                                              const std::function<void(CLI::App&)>& addOptions = {});
    static std::optional<LaunchOptions> Parse(int argc, const char* const* argv, std::ostream& out,
                                              std::ostream& err, int& exitCode,
                                              const std::function<void(CLI::App&)>& addOptions = {});
    static int Run(int argc, const char* const* argv, const Hooks& hooks, std::ostream& out,
                   std::ostream& err);
};

} // namespace engine
