#pragma once

#include "engine/core/EngineSystem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using ScriptArgs = std::vector<std::string>;
using ScriptResult = nlohmann::ordered_json;

// A bad script (unknown command, wrong arguments) or a command that failed while running.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One command of a script. It may finish at once or run over frames.
class IScriptCommand {
public:
    virtual ~IScriptCommand() = default;
    // Called when the command's turn comes. Return the fields of its output line to finish now.
    virtual std::optional<ScriptResult> Begin(Engine& engine) = 0;
    // Called at the end of every later frame until it returns the fields of its output line.
    virtual std::optional<ScriptResult> Step(Engine& engine) = 0;
};

// Bounds of a script, so a wrong file or a typo cannot grow the run without end or overflow a counter.
constexpr std::size_t MAX_SCRIPT_BYTES = std::size_t{1024} * 1024;
constexpr std::size_t MAX_SCRIPT_LINE = 4096;
// Waits end within a week of game time: 604800 seconds, or as many frames at 60 a second.
constexpr double MAX_WAIT_SECONDS = 7.0 * 24.0 * 3600.0;
constexpr std::int64_t MAX_WAIT_FRAMES = 7LL * 24 * 3600 * 60;

// A script's word quoted for a message, cut to a readable length.
std::string ScriptToken(const std::string& word);

// Reads arguments for command factories; throws ScriptError naming the argument.
double ScriptNumber(const ScriptArgs& args, std::size_t index, const std::string& name);
std::int64_t ScriptInteger(const ScriptArgs& args, std::size_t index, const std::string& name);
void ExpectArgCount(const ScriptArgs& args, std::size_t count, const std::string& usage);

// Runs a line-based automation script: one command per line, "#" starts a comment. Each executed command
// prints one JSON line on the output, starting with its name: {"cmd":"wait","seconds":1.0,"frame":60}.
// Commands and the fields of "state" are registries, so later code adds its own (tap, screenshot, gold...).
class ScriptRunner : public IEngineSystem {
public:
    // Builds the command from its arguments when the script is loaded, so a bad line stops the run early.
    using CommandFactory = std::function<std::unique_ptr<IScriptCommand>(const ScriptArgs& args)>;
    using InstantAction = std::function<ScriptResult(Engine& engine, const ScriptArgs& args)>;
    using StateProvider = std::function<nlohmann::ordered_json(Engine& engine)>;
    static inline const nlohmann::ordered_json NO_FIELD =
        nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);

    explicit ScriptRunner(std::ostream& out);

    void RegisterCommand(const std::string& name, CommandFactory factory);
    // A command with a fixed number of arguments that finishes in the frame it begins.
    void RegisterInstantCommand(const std::string& name, std::size_t argCount, InstantAction action);
    bool HasCommand(const std::string& name) const;
    // Fields of the "state" line, in registration order; registering a key again replaces its provider. A
    // provider that returns a discarded value (ScriptRunner::NO_FIELD) leaves its field out of that line.
    void RegisterStateProvider(const std::string& key, StateProvider provider);
    nlohmann::ordered_json State(Engine& engine) const;

    // Parses the whole script; throws ScriptError "<source>:<line>: <problem>", or "<source>: <problem>" for
    // a script beyond MAX_SCRIPT_BYTES.
    void Load(std::istream& script, const std::string& sourceName);
    void LoadFile(const std::string& path);
    bool HasScript() const { return _loaded; }

    // Runs commands until one needs frames to pass; call once before the first frame.
    void Begin(Engine& engine);
    bool Finished() const { return _finished; }
    bool Failed() const { return _failed; }

    void EndFrame(Engine& engine) override;

private:
    struct Line {
        std::string name;
        std::string source;
        std::unique_ptr<IScriptCommand> command;
    };

    void Advance(Engine& engine, bool stepCurrent);
    void Emit(const std::string& name, ScriptResult fields);
    void Fail(Engine& engine, const Line& line, const std::string& message);

    std::ostream& _out;
    std::map<std::string, CommandFactory> _factories;
    std::vector<std::pair<std::string, StateProvider>> _stateProviders;
    std::vector<Line> _commands;
    std::size_t _current = 0;
    bool _loaded = false;
    bool _began = false;
    bool _running = false;
    bool _finished = false;
    bool _failed = false;
};

} // namespace engine
