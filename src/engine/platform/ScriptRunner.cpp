#include "engine/platform/ScriptRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/RegularFileReader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace engine {

namespace {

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
        _until = engine.time().TimeMicros() + std::llround(_seconds * 1e6);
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
    if (script.bad()) {
        throw ScriptError("cannot read script " + sourceName);
    }
    text.resize(static_cast<std::size_t>(script.gcount()));
    if (text.size() > MAX_SCRIPT_BYTES) {
        throw ScriptError(sourceName + ": the script is larger than " + std::to_string(MAX_SCRIPT_BYTES) +
                          " bytes (1 MB)");
    }
    return text;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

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

double ScriptNumber(const ScriptArgs& args, std::size_t index, const std::string& name) {
    if (index >= args.size()) {
        throw ScriptError("missing " + name);
    }
    std::size_t used = 0;
    double value = 0.0;
    try {
        value = std::stod(args[index], &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != args[index].size() || !std::isfinite(value)) {
        throw ScriptError(name + " must be a number, not " + ScriptToken(args[index]));
    }
    return value;
}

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
        engine.RequestQuit();
        return ScriptResult{{"frame", engine.time().FrameCount()}};
    });
    RegisterInstantCommand("state", 0, [this](Engine& engine, const ScriptArgs&) { return State(engine); });

    RegisterStateProvider("frame", [](Engine& engine) { return engine.time().FrameCount(); });
    RegisterStateProvider("scene", [](Engine& engine) { return engine.scenes().ActiveSceneIndex(); });
    RegisterStateProvider("time", [](Engine& engine) { return engine.time().TimeSeconds(); });
}

void ScriptRunner::RegisterCommand(const std::string& name, CommandFactory factory) {
    _factories[name] = std::move(factory);
}

void ScriptRunner::RegisterInstantCommand(const std::string& name, std::size_t argCount,
                                          InstantAction action) {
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
            entry.second = std::move(provider);
            return;
        }
    }
    _stateProviders.emplace_back(key, std::move(provider));
}

nlohmann::ordered_json ScriptRunner::State(Engine& engine) const {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const auto& [key, provider] : _stateProviders) {
        nlohmann::ordered_json value = provider(engine);
        if (!value.is_discarded()) {
            state[key] = std::move(value);
        }
    }
    return state;
}

void ScriptRunner::Load(std::istream& script, const std::string& sourceName) {
    std::istringstream lines(ReadBounded(script, sourceName));
    std::vector<Line> commands;
    std::string text;
    int number = 0;
    while (std::getline(lines, text)) {
        ++number;
        if (text.size() > MAX_SCRIPT_LINE) {
            throw ScriptError(sourceName + ":" + std::to_string(number) + ": the line is longer than " +
                              std::to_string(MAX_SCRIPT_LINE) + " characters");
        }
        std::istringstream tokens(Trim(text));
        std::vector<std::string> words;
        for (std::string word; tokens >> word;) {
            if (word[0] == '#') {
                break;
            }
            words.push_back(word);
        }
        if (words.empty()) {
            continue;
        }
        const std::string where = sourceName + ":" + std::to_string(number);
        auto factory = _factories.find(words[0]);
        if (factory == _factories.end()) {
            throw ScriptError(where + ": unknown command " + ScriptToken(words[0]));
        }
        const ScriptArgs args(words.begin() + 1, words.end());
        try {
            commands.push_back(Line{words[0], where, factory->second(args)});
        } catch (const ScriptError& e) {
            throw ScriptError(where + ": " + words[0] + ": " + e.what());
        }
    }
    _commands = std::move(commands);
    _loaded = true;
    _current = 0;
    _began = false;
    _running = false;
    _finished = false;
    _failed = false;
}

void ScriptRunner::LoadFile(const std::string& path) {
    ov::common::FileBytes file = ReadRegularFile(path, MAX_SCRIPT_BYTES);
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

void ScriptRunner::Begin(Engine& engine) {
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

void ScriptRunner::Advance(Engine& engine, bool stepCurrent) {
    while (_current < _commands.size()) {
        Line& line = _commands[_current];
        std::optional<ScriptResult> result;
        try {
            result = stepCurrent && _running ? line.command->Step(engine) : line.command->Begin(engine);
        } catch (const std::exception& e) {
            Fail(engine, line, e.what());
            return;
        }
        if (!result) {
            _running = true;
            return;
        }
        _running = false;
        Emit(line.name, std::move(*result));
        ++_current;
        if (engine.QuitRequested()) {
            break;
        }
    }
    // A script that ends without "quit" ends the run too.
    _finished = true;
    engine.RequestQuit();
}

void ScriptRunner::Emit(const std::string& name, ScriptResult fields) {
    ScriptResult line = ScriptResult::object();
    line["cmd"] = name;
    if (fields.is_object()) {
        for (auto& [key, value] : fields.items()) {
            line[key] = value;
        }
    }
    // Messages echo the script's words, which need not be UTF-8; the line must still be written.
    _out << line.dump(-1, ' ', false, ScriptResult::error_handler_t::replace) << '\n' << std::flush;
}

void ScriptRunner::Fail(Engine& engine, const Line& line, const std::string& message) {
    EngineLog::Error("Script command failed at {}: {}", line.source, message);
    ScriptResult fields = ScriptResult::object();
    fields["error"] = message;
    Emit(line.name, std::move(fields));
    _failed = true;
    _finished = true;
    engine.RequestQuit();
}

} // namespace engine
