#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/platform/JunitReport.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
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

// A command that failed with fields of its own for the error line, such as an expectation's value.
class ScriptFailure : public ScriptError {
public:
    ScriptFailure(const std::string& message, ScriptResult fields)
        : ScriptError(message), _fields(std::move(fields)) {}
    const ScriptResult& Fields() const { return _fields; }

private:
    ScriptResult _fields;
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
    // The next line of a live source, or nothing once the source has ended.
    using LineSource = std::function<std::optional<std::string>()>;
    using OutputSink = std::function<void(const std::string& line)>;
    static inline const nlohmann::ordered_json NO_FIELD =
        nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);

    explicit ScriptRunner(std::ostream& out);

    void RegisterCommand(const std::string& name, CommandFactory factory);
    // A command with a fixed number of arguments that finishes in the frame it begins.
    void RegisterInstantCommand(const std::string& name, std::size_t argCount, InstantAction action);
    // A command that checks the game: each run of it is a test case of the JUnit report.
    void RegisterAssertion(const std::string& name, CommandFactory factory);
    bool HasCommand(const std::string& name) const;
    // Fields of the "state" line, in registration order; registering a key again replaces its provider. A
    // provider that returns a discarded value (ScriptRunner::NO_FIELD) leaves its field out of that line.
    void RegisterStateProvider(const std::string& key, StateProvider provider);
    nlohmann::ordered_json State(Engine& engine) const;
    // One field of the state line; NO_FIELD for a key without a provider or a field left out.
    nlohmann::ordered_json StateField(Engine& engine, const std::string& key) const;

    // Parses the whole script; throws ScriptError "<source>:<line>: <problem>", or "<source>: <problem>" for
    // a script beyond MAX_SCRIPT_BYTES.
    void Load(std::istream& script, const std::string& sourceName);
    void LoadFile(const std::string& path);
    // Lines read while the game runs (a control channel), after the loaded script's; each is parsed when it
    // arrives, and one that does not parse is answered with an error line while the run goes on.
    void SetLineSource(LineSource source, const std::string& sourceName);
    bool HasScript() const { return _loaded; }
    // Every output line goes to these too.
    void AddOutputSink(OutputSink sink);
    // A tap command that found no target ("result":"no-target") fails the run.
    void SetStrict(bool strict) { _strict = strict; }
    // Keeps a test case for every assertion from the next Load on, for WriteJunit; an assertion the run
    // never reached is reported as skipped.
    void KeepReport() { _keepReport = true; }
    // Throws ScriptError when the file cannot be written.
    void WriteJunit(const std::string& path, const std::string& suiteName) const;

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
        // Its test case in _report, for an assertion while a report is kept.
        std::optional<std::size_t> reportIndex;
        std::int64_t beganMicros = 0;
    };

    // Nothing for an empty line or a comment; throws ScriptError "<where>: <problem>".
    std::optional<Line> ParseLine(const std::string& text, const std::string& where);
    // Takes the live source's next line that parses; false once it has ended.
    bool PullLine();
    void Advance(Engine& engine, bool stepCurrent);
    // False when the result fails the run (a missed target under --strict).
    bool Report(Engine& engine, Line& line, ScriptResult result);
    void Emit(const std::string& name, ScriptResult fields);
    void Fail(Engine& engine, Line& line, const std::string& message, const ScriptResult& fields);

    std::ostream& _out;
    std::map<std::string, CommandFactory> _factories;
    std::vector<std::pair<std::string, StateProvider>> _stateProviders;
    std::vector<std::string> _assertions;
    std::vector<OutputSink> _sinks;
    // Commands not yet reported; each is freed once it has reported, so a long script does not pile up.
    std::deque<Line> _commands;
    LineSource _source;
    std::string _sourceName;
    int _sourceLine = 0;
    std::vector<JunitCase> _report;
    bool _keepReport = false;
    bool _strict = false;
    bool _loaded = false;
    bool _began = false;
    bool _running = false;
    bool _finished = false;
    bool _failed = false;
};

} // namespace engine
