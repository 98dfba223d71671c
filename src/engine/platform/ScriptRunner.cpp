/*
 * Turns script text into a queue of commands and runs them in order within the engine's frame
 * loop, writing a JSON line for each outcome. Load parses every line and builds its command before
 * anything runs; Begin starts the queue and EndFrame carries it on, both through Advance. A
 * command that returns no result holds the queue until its Step gives one at the end of a later
 * frame. Results go through Report to Emit, while an error goes to Fail, which also ends the run.
 * Names are looked up when a line is parsed, so commands and assertions must be registered before
 * that.
 */
#include "engine/platform/ScriptRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/RegularFileReader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// The action returns a plain ScriptResult, so the optional is filled at once and Advance has no
// reason to call Step.
class InstantCommand : public IScriptCommand {
public:
    InstantCommand(ScriptRunner::InstantAction action, ScriptArgs args)
        : _action(std::move(action)), _args(std::move(args)) {}
    std::optional<ScriptResult> Begin(Engine& engine) override { return _action(engine, _args); }
    std::optional<ScriptResult> Step(Engine& engine) override { return _action(engine, _args); }

private:
    ScriptRunner::InstantAction _action;
    ScriptArgs _args;
};

// Game seconds; in the null backend frames run without pacing, so this is instant.
class WaitCommand : public IScriptCommand {
public:
    explicit WaitCommand(double seconds) : _seconds(seconds) {}
    std::optional<ScriptResult> Begin(Engine& engine) override {
        // The deadline is set when the command's turn comes, since the object was built back when
        // the script was parsed. For "wait 1.5" it lies 1500000 microseconds after the current
        // game time.
        _until = engine.time().TimeMicros() + std::llround(_seconds * 1e6);
        // Checking at once lets "wait 0" finish in the frame it began.
        return Step(engine);
    }
    std::optional<ScriptResult> Step(Engine& engine) override {
        if (engine.time().TimeMicros() < _until) {
            return std::nullopt;
        }
        return ScriptResult{{"seconds", _seconds}, {"frame", engine.time().FrameCount()}};
    }

private:
    double _seconds;
    std::int64_t _until = 0;
};

class FramesCommand : public IScriptCommand {
public:
    explicit FramesCommand(std::int64_t count) : _count(count) {}
    std::optional<ScriptResult> Begin(Engine& engine) override {
        // "frames 3" begun at frame 10 reports once the frame count reaches 13; "frames 0" reports
        // at once.
        _until = engine.time().FrameCount() + _count;
        return Step(engine);
    }
    std::optional<ScriptResult> Step(Engine& engine) override {
        if (engine.time().FrameCount() < _until) {
            return std::nullopt;
        }
        return ScriptResult{{"count", _count}, {"frame", engine.time().FrameCount()}};
    }

private:
    std::int64_t _count;
    std::int64_t _until = 0;
};

constexpr std::size_t MAX_ECHOED_TOKEN = 40;

// Reads at most one byte past the limit, so an endless source (a device, a pipe) stops at once.
std::string ReadBounded(std::istream& script, const std::string& sourceName) {
    std::string text(MAX_SCRIPT_BYTES + 1, '\0');
    script.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A script shorter than the buffer sets the end and fail bits, which is the normal case here,
    // so only the bad bit counts as a read error.
    if (script.bad()) {
        throw ScriptError("cannot read script " + sourceName);
    }
    // Cuts off the zero bytes that the read did not fill. A size still above the limit means the
    // extra byte was reached.
    text.resize(static_cast<std::size_t>(script.gcount()));
    if (text.size() > MAX_SCRIPT_BYTES) {
        throw ScriptError(sourceName + ": the script is larger than " + std::to_string(MAX_SCRIPT_BYTES) +
                          " bytes (1 MB)");
    }
    return text;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has no first character to cut from, and substr would throw when given npos.
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

// A word of 50 characters shows its first 40, then "...' (50 characters)". Lengths are in bytes,
// so the cut may split a UTF-8 character; Emit replaces the broken bytes.
std::string ScriptToken(const std::string& word) {
    // Appended piece by piece: GCC 12 sees a false overlap in a chain of string additions.
    std::string quoted(1, '\'');
    quoted.append(word, 0, std::min(word.size(), MAX_ECHOED_TOKEN));
    if (word.size() > MAX_ECHOED_TOKEN) {
        quoted.append("...' (").append(std::to_string(word.size())).append(" characters)");
    } else {
        quoted.push_back('\'');
    }
    return quoted;
}

// stod stops at the first character it cannot use, so the count of characters used is compared
// with the word's length: "1.5x" uses 3 of 4 and is refused. It also accepts "inf" and "nan",
// which the finite check turns away.
double ScriptNumber(const ScriptArgs& args, std::size_t index, const std::string& name) {
    if (index >= args.size()) {
        throw ScriptError("missing " + name);
    }
    std::size_t used = 0;
    double value = 0.0;
    try {
        value = std::stod(args[index], &used);
    } catch (const std::exception&) {
        // Text that is no number and a value out of range both throw; a count of zero then fails
        // the length check below, so both get the same message.
        used = 0;
    }
    if (used != args[index].size() || !std::isfinite(value)) {
        throw ScriptError(name + " must be a number, not " + ScriptToken(args[index]));
    }
    return value;
}

// Works as ScriptNumber does: "1.5" uses only 1 of its 3 characters and is refused, as is a value
// too large for 64 bits.
std::int64_t ScriptInteger(const ScriptArgs& args, std::size_t index, const std::string& name) {
    if (index >= args.size()) {
        throw ScriptError("missing " + name);
    }
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(args[index], &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != args[index].size()) {
        throw ScriptError(name + " must be a whole number, not " + ScriptToken(args[index]));
    }
    return value;
}

void ExpectArgCount(const ScriptArgs& args, std::size_t count, const std::string& usage) {
    if (args.size() != count) {
        throw ScriptError("usage: " + usage);
    }
}

ScriptRunner::ScriptRunner(std::ostream& out) : _out(out) {
    RegisterCommand("wait", [](const ScriptArgs& args) {
        ExpectArgCount(args, 1, "wait SECONDS");
        const double seconds = ScriptNumber(args, 0, "SECONDS");
        if (seconds < 0.0 || seconds > MAX_WAIT_SECONDS) {
            // Rounded to an integer for the message, because to_string on the double would print
            // 604800.000000.
            throw ScriptError("SECONDS must be from 0 to " + std::to_string(std::llround(MAX_WAIT_SECONDS)) +
                              " (7 days of game time)");
        }
        return std::make_unique<WaitCommand>(seconds);
    });
    RegisterCommand("frames", [](const ScriptArgs& args) {
        ExpectArgCount(args, 1, "frames N");
        const std::int64_t count = ScriptInteger(args, 0, "N");
        if (count < 0 || count > MAX_WAIT_FRAMES) {
            throw ScriptError("N must be from 0 to " + std::to_string(MAX_WAIT_FRAMES) +
                              " (7 days at 60 frames a second)");
        }
        return std::make_unique<FramesCommand>(count);
    });
    RegisterInstantCommand("quit", 0, [](Engine& engine, const ScriptArgs&) {
        // This only asks for the quit. Advance still reports the command, then sees the request
        // and leaves the rest of the queue unrun.
        engine.RequestQuit();
        return ScriptResult{{"frame", engine.time().FrameCount()}};
    });
    // The lambda is kept in this runner's own registry and calls back through its address, so the
    // runner must stay where it was constructed.
    RegisterInstantCommand("state", 0, [this](Engine& engine, const ScriptArgs&) { return State(engine); });

    RegisterStateProvider("frame", [](Engine& engine) { return engine.time().FrameCount(); });
    RegisterStateProvider("scene", [](Engine& engine) { return engine.scenes().ActiveSceneIndex(); });
    RegisterStateProvider("time", [](Engine& engine) { return engine.time().TimeSeconds(); });
}

void ScriptRunner::RegisterCommand(const std::string& name, CommandFactory factory) {
    // Registering a name again replaces its factory; lines parsed earlier keep the commands they
    // already have.
    _factories[name] = std::move(factory);
}

void ScriptRunner::RegisterAssertion(const std::string& name, CommandFactory factory) {
    RegisterCommand(name, std::move(factory));
    // The name is listed once however often it is registered. ParseLine consults this list to
    // decide which lines get a test case.
    if (std::find(_assertions.begin(), _assertions.end(), name) == _assertions.end()) {
        _assertions.push_back(name);
    }
}

void ScriptRunner::RegisterInstantCommand(const std::string& name, std::size_t argCount,
                                          InstantAction action) {
    // The captures are copies, since the factory is called long after these parameters are gone.
    // The argument count is checked when the line is parsed, not when the command runs.
    RegisterCommand(name,
                    [name, argCount, action](const ScriptArgs& args) -> std::unique_ptr<IScriptCommand> {
                        if (args.size() != argCount) {
                            throw ScriptError(name + " takes " + std::to_string(argCount) + " argument(s)");
                        }
                        return std::make_unique<InstantCommand>(action, args);
                    });
}

bool ScriptRunner::HasCommand(const std::string& name) const {
    return _factories.count(name) != 0;
}

void ScriptRunner::RegisterStateProvider(const std::string& key, StateProvider provider) {
    for (auto& entry : _stateProviders) {
        if (entry.first == key) {
            // Replaced in place, so the field keeps its position in the state line.
            entry.second = std::move(provider);
            return;
        }
    }
    _stateProviders.emplace_back(key, std::move(provider));
}

nlohmann::ordered_json ScriptRunner::State(Engine& engine) const {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const auto& [key, provider] : _stateProviders) {
        // Each provider is called afresh, so the values are those of the moment the state is asked
        // for.
        nlohmann::ordered_json value = provider(engine);
        if (!value.is_discarded()) {
            state[key] = std::move(value);
        }
    }
    return state;
}

// Only the provider of the asked key is called, which spares the work of building the whole state.
nlohmann::ordered_json ScriptRunner::StateField(Engine& engine, const std::string& key) const {
    for (const auto& [name, provider] : _stateProviders) {
        if (name == key) {
            return provider(engine);
        }
    }
    return NO_FIELD;
}

std::optional<ScriptRunner::Line> ScriptRunner::ParseLine(const std::string& text, const std::string& where) {
    if (text.size() > MAX_SCRIPT_LINE) {
        throw ScriptError(where + ": the line is longer than " + std::to_string(MAX_SCRIPT_LINE) +
                          " characters");
    }
    std::istringstream tokens(Trim(text));
    std::vector<std::string> words;
    for (std::string word; tokens >> word;) {
        // Only a "#" at the start of a word begins a comment: "wait 1 # pause" gives two words,
        // while "a#1" stays whole. Extraction never yields an empty word, so the first character
        // exists.
        if (word[0] == '#') {
            break;
        }
        words.push_back(word);
    }
    if (words.empty()) {
        return std::nullopt;
    }
    auto factory = _factories.find(words[0]);
    if (factory == _factories.end()) {
        throw ScriptError(where + ": unknown command " + ScriptToken(words[0]));
    }
    const ScriptArgs args(words.begin() + 1, words.end());
    Line line;
    line.name = words[0];
    line.source = where;
    try {
        line.command = factory->second(args);
    } catch (const ScriptError& e) {
        // Adds the place and the command to the factory's message, as in "run.txt:3: wait: usage:
        // wait SECONDS".
        throw ScriptError(where + ": " + words[0] + ": " + e.what());
    }
    if (_keepReport && std::find(_assertions.begin(), _assertions.end(), words[0]) != _assertions.end()) {
        std::string shown = where + ":";
        for (const std::string& word : words) {
            shown += " " + word;
        }
        // An index, not a pointer, because the report's vector may move its elements as later
        // assertions are added. The case starts as skipped and changes only when Report or Fail
        // reaches the line.
        line.reportIndex = _report.size();
        _report.push_back(JunitCase{shown, JunitCase::Outcome::SKIPPED, 0.0, {}, {}});
    }
    return line;
}

void ScriptRunner::Load(std::istream& script, const std::string& sourceName) {
    std::istringstream lines(ReadBounded(script, sourceName));
    std::deque<Line> commands;
    // Must come before parsing, which adds the new test cases and stores their indexes counted
    // from zero.
    _report.clear();
    std::string text;
    int number = 0;
    while (std::getline(lines, text)) {
        // Blank and comment lines count too, so the number matches the one an editor shows.
        ++number;
        if (auto line = ParseLine(text, sourceName + ":" + std::to_string(number))) {
            commands.push_back(std::move(*line));
        }
    }
    // Reached only when every line has parsed. The flags then go back to their starting values, so
    // Begin can run the new script.
    _commands = std::move(commands);
    _loaded = true;
    _began = false;
    _running = false;
    _finished = false;
    _failed = false;
}

void ScriptRunner::LoadFile(const std::string& path) {
    ov::common::FileBytes file = ReadRegularFile(path, MAX_SCRIPT_BYTES);
    // Handled apart from other read problems to give the same message as ReadBounded.
    if (file.Problem == ov::common::FileReadProblem::TooLarge) {
        throw ScriptError(path + ": the script is larger than " + std::to_string(MAX_SCRIPT_BYTES) +
                          " bytes (1 MB)");
    }
    if (!file.Read()) {
        throw ScriptError("cannot read script " + path + ": " + file.Reason);
    }
    std::istringstream script(std::move(file.Bytes));
    Load(script, path);
}

void ScriptRunner::SetLineSource(LineSource source, const std::string& sourceName) {
    _source = std::move(source);
    _sourceName = sourceName;
    _sourceLine = 0;
    // A live source alone counts as a script; without this, Begin would return before asking it
    // for a line.
    _loaded = true;
}

void ScriptRunner::AddOutputSink(OutputSink sink) {
    _sinks.push_back(std::move(sink));
}

// Goes on past blank, comment and faulty lines until one yields a command. The source is called
// from within Advance, so one that waits for input holds up the frame.
bool ScriptRunner::PullLine() {
    while (_source) {
        std::optional<std::string> text = _source();
        if (!text) {
            // An empty optional ends the source for good, so a source with nothing to say yet must
            // not return one.
            _source = nullptr;
            return false;
        }
        ++_sourceLine;
        try {
            if (auto line = ParseLine(*text, _sourceName + ":" + std::to_string(_sourceLine))) {
                _commands.push_back(std::move(*line));
                return true;
            }
        } catch (const ScriptError& e) {
            // A live source is typed or generated as the run goes: a bad line is answered, not fatal.
            std::istringstream words(*text);
            std::string name;
            words >> name;
            // The line's first word, cut to the echo limit, serves as the command name. The failed
            // flag stays as it was.
            Emit(name.substr(0, MAX_ECHOED_TOKEN), ScriptResult{{"error", e.what()}});
        }
    }
    return false;
}

void ScriptRunner::Begin(Engine& engine) {
    // A second call does nothing, and without a script the run is left alone, so no quit is
    // requested.
    if (_began || !_loaded) {
        return;
    }
    _began = true;
    Advance(engine, false);
}

void ScriptRunner::EndFrame(Engine& engine) {
    if (_began && !_finished) {
        Advance(engine, true);
    }
}

// Runs commands until one needs more frames, the run fails, a quit is requested or no lines are
// left. Several may finish in one frame: when "wait 1" ends in EndFrame, a "state" after it begins
// in that same call.
void ScriptRunner::Advance(Engine& engine, bool stepCurrent) {
    while (!_commands.empty() || PullLine()) {
        Line& line = _commands.front();
        std::optional<ScriptResult> result;
        try {
            // Only the command already under way is stepped. Once it finishes, _running is false
            // and the next one gets its Begin, even though stepCurrent is still true.
            if (stepCurrent && _running) {
                result = line.command->Step(engine);
            } else {
                // Unscaled time, so the duration in the report does not depend on the game's time
                // scale.
                line.beganMicros = engine.time().UnscaledTimeMicros();
                result = line.command->Begin(engine);
            }
        } catch (const ScriptFailure& e) {
            // ScriptFailure is also a std::exception, so its handler has to come first or its
            // extra fields would be lost.
            Fail(engine, line, e.what(), e.Fields());
            return;
        } catch (const std::exception& e) {
            Fail(engine, line, e.what(), ScriptResult::object());
            return;
        }
        if (!result) {
            // The command stays at the front of the queue for the next EndFrame to step.
            _running = true;
            return;
        }
        _running = false;
        if (!Report(engine, line, std::move(*result))) {
            return;
        }
        // Removed only after Report, because line refers to this very element.
        _commands.pop_front();
        if (engine.QuitRequested()) {
            break;
        }
    }
    // A script that ends without "quit" ends the run too.
    _finished = true;
    engine.RequestQuit();
}

bool ScriptRunner::Report(Engine& engine, Line& line, ScriptResult result) {
    // The type is tested first because value() throws on JSON that is not an object.
    if (_strict && result.is_object() && result.value("result", "") == "no-target") {
        Fail(engine, line, "no target (--strict)", result);
        return false;
    }
    if (line.reportIndex) {
        // Lines without a test case skip this; they still get their output line below.
        JunitCase& test = _report[*line.reportIndex];
        test.outcome = JunitCase::Outcome::PASSED;
        test.seconds = static_cast<double>(engine.time().UnscaledTimeMicros() - line.beganMicros) / 1e6;
    }
    Emit(line.name, std::move(result));
    return true;
}

void ScriptRunner::Emit(const std::string& name, ScriptResult fields) {
    ScriptResult line = ScriptResult::object();
    // The JSON type keeps insertion order, so setting the name first puts it at the start of the
    // line. A result that is not an object prints the name alone.
    line["cmd"] = name;
    if (fields.is_object()) {
        for (auto& [key, value] : fields.items()) {
            line[key] = value;
        }
    }
    // Messages echo the script's words, which need not be UTF-8; the line must still be written.
    const std::string text = line.dump(-1, ' ', false, ScriptResult::error_handler_t::replace);
    // Flushed line by line, so a program reading the output through a pipe sees each answer as it
    // is made. Sinks get the text without the newline.
    _out << text << '\n' << std::flush;
    for (const OutputSink& sink : _sinks) {
        sink(text);
    }
}

void ScriptRunner::Fail(Engine& engine, Line& line, const std::string& message, const ScriptResult& fields) {
    EngineLog::Error("Script command failed at {}: {}", line.source, message);
    ScriptResult out = ScriptResult::object();
    out["error"] = message;
    out["at"] = line.source;
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) {
            // The message and place set above win over fields of the same name from the command.
            if (key != "error" && key != "at") {
                out[key] = value;
            }
        }
    }
    if (line.reportIndex) {
        JunitCase& test = _report[*line.reportIndex];
        test.outcome = JunitCase::Outcome::FAILED;
        test.seconds = static_cast<double>(engine.time().UnscaledTimeMicros() - line.beganMicros) / 1e6;
        test.message = message;
        // Rebuilds the line that Emit is about to print, with the name first, so the report
        // carries the same details as the output.
        ScriptResult shown = {{"cmd", line.name}};
        shown.update(out);
        test.detail = shown.dump(-1, ' ', false, ScriptResult::error_handler_t::replace);
    }
    Emit(line.name, std::move(out));
    _failed = true;
    // Stops EndFrame from advancing again. Commands still queued do not run, and their test cases
    // stay skipped.
    _finished = true;
    engine.RequestQuit();
}

void ScriptRunner::WriteJunit(const std::string& path, const std::string& suiteName) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << JunitXml(suiteName, _report);
    // Buffered data may fail only when it reaches the disk, so the flush must precede the check. A
    // file that could not be opened is caught there too.
    file.flush();
    if (!file) {
        throw ScriptError("cannot write the JUnit report " + path);
    }
}

} // namespace engine
