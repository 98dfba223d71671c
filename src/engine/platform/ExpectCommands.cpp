/*
 * Checks fields of the game's state line against expected values, either at once or over many
 * frames. Registration parses a command's words into a path, an operator and a value, so a
 * malformed command throws before any command object exists. When it runs, the command asks the
 * runner for the top-level field, follows the rest of the path inside it and compares the outcome.
 * Both commands share that check and the same output fields, and report an unmet expectation by
 * throwing ScriptFailure with the value last seen.
 */
#include "engine/platform/ExpectCommands.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <array>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The comparison in Holds has to know each operator listed here, since parsing accepts exactly
// these.
constexpr std::array<const char*, 6> OPERATORS = {"==", "!=", "<", "<=", ">", ">="};

// The first character decides whether a word is tried as JSON, so the word must not be empty. 12
// becomes a number and "12" in quotes a text, while 01 or 12abc starts like a number, fails to
// parse and falls through to a plain text.
Json ValueOf(const std::string& word) {
    const bool literal = word == "true" || word == "false" || word == "null" || word.front() == '"' ||
                         word.front() == '-' || std::isdigit(static_cast<unsigned char>(word.front())) != 0;
    if (literal) {
        // With exceptions turned off, a parse error comes back as a discarded value, which lets
        // the fallback below run.
        Json parsed = Json::parse(word, nullptr, false);
        if (!parsed.is_discarded() && !parsed.is_structured()) {
            return parsed;
        }
        // An opening quote shows that a quoted text was meant, so a broken one is an error instead
        // of a plain word.
        if (word.front() == '"') {
            throw ScriptError("VALUE " + ScriptToken(word) + " is not a quoted text");
        }
    }
    return word;
}

// Equality is left to the JSON library, which finds 3 and 3.0 equal but 3 and "3" different. The
// ordering operators first reduce both sides to -1, 0 or 1.
bool Holds(const Json& value, const std::string& op, const Json& expected) {
    if (op == "==") {
        return value == expected;
    }
    if (op == "!=") {
        return value != expected;
    }
    int order = 0;
    if (value.is_number() && expected.is_number()) {
        const double a = value.get<double>();
        const double b = expected.get<double>();
        order = a < b ? -1 : (a > b ? 1 : 0);
    } else if (value.is_string() && expected.is_string()) {
        // Texts compare character by character, so "10" comes before "9".
        const int compared =
            value.get_ref<const std::string&>().compare(expected.get_ref<const std::string&>());
        order = compared < 0 ? -1 : (compared > 0 ? 1 : 0);
    } else {
        // Mixed or unordered types, such as a null against a number, fail all four ordering
        // operators, so a false < does not imply a true >=.
        return false;
    }
    if (op == "<") {
        return order < 0;
    }
    if (op == "<=") {
        return order <= 0;
    }
    if (op == ">") {
        return order > 0;
    }
    return order >= 0;
}

class ExpectCommand : public IScriptCommand {
public:
    ExpectCommand(const ScriptRunner& runner, StateExpectation expectation)
        : _runner(runner), _expectation(std::move(expectation)) {}

    // Decides in the frame it starts: it either returns a result or throws, and never asks for
    // another frame.
    std::optional<ScriptResult> Begin(Engine& engine) override {
        auto [value, holds] = _expectation.Check(engine, _runner);
        if (!holds) {
            throw ScriptFailure("expected " + _expectation.Text(), _expectation.Fields(value));
        }
        ScriptResult out = _expectation.Fields(value);
        out["frame"] = engine.time().FrameCount();
        return out;
    }
    std::optional<ScriptResult> Step(Engine& engine) override { return Begin(engine); }

private:
    const ScriptRunner& _runner;
    StateExpectation _expectation;
};

// The time-out runs on the unscaled clock: a game that pauses its time scale would otherwise hold it for
// ever.
class WaitUntilCommand : public IScriptCommand {
public:
    WaitUntilCommand(const ScriptRunner& runner, StateExpectation expectation, double timeout)
        : _runner(runner), _expectation(std::move(expectation)), _timeout(timeout) {}

    std::optional<ScriptResult> Begin(Engine& engine) override {
        _start = engine.time().UnscaledTimeMicros();
        // Checking at once lets a condition that already holds finish without waiting a frame.
        return Step(engine);
    }

    std::optional<ScriptResult> Step(Engine& engine) override {
        auto [value, holds] = _expectation.Check(engine, _runner);
        const std::int64_t waited = engine.time().UnscaledTimeMicros() - _start;
        const double seconds = static_cast<double>(waited) / 1e6;
        // The check comes before the clock, so a condition that becomes true in the very frame of
        // the time-out still passes. With a timeout of 2.5 the wait goes on at 2,499,999
        // microseconds and ends at 2,500,000; a timeout of 0 gives exactly one check.
        if (!holds && waited < std::llround(_timeout * 1e6)) {
            return std::nullopt;
        }
        ScriptResult out = _expectation.Fields(value);
        out["timeout"] = _timeout;
        out["waited"] = seconds;
        out["frame"] = engine.time().FrameCount();
        if (!holds) {
            // The message rounds the time-out to whole seconds; the output fields keep the exact
            // number.
            throw ScriptFailure("timed out after " + std::to_string(std::llround(_timeout)) +
                                    " s waiting until " + _expectation.Text(),
                                out);
        }
        return out;
    }

private:
    const ScriptRunner& _runner;
    StateExpectation _expectation;
    double _timeout;
    std::int64_t _start = 0;
};

} // namespace

// Each pass of the loop consumes one index or one name, plus the dot after it. "windows[0].name"
// gives the steps "windows", 0 and "name".
StateFieldPath StateFieldPath::Parse(const std::string& text) {
    StateFieldPath path;
    path._text = text;
    std::size_t at = 0;
    const auto bad = [&text](const std::string& why) {
        return ScriptError("FIELD " + ScriptToken(text) + ": " + why);
    };
    while (at < text.size()) {
        if (text[at] == '[') {
            const std::size_t close = text.find(']', at);
            if (close == std::string::npos || close == at + 1) {
                throw bad("an index is written [N]");
            }
            const std::string digits = text.substr(at + 1, close - at - 1);
            // Nine digits reach at most 999,999,999, which fits even a 32-bit unsigned long, so
            // stoul below cannot go out of range.
            if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
                throw bad("an index is a whole number of at most 9 digits");
            }
            // Guarantees that the first step is a name, which Key() relies on when it reads that
            // step as a string.
            if (path._steps.empty()) {
                throw bad("it starts with a field name");
            }
            path._steps.emplace_back(static_cast<std::size_t>(std::stoul(digits)));
            at = close + 1;
            if (at < text.size() && text[at] != '.' && text[at] != '[') {
                throw bad("an index is followed by '.' or '['");
            }
            if (at < text.size() && text[at] == '.') {
                ++at;
                if (at == text.size()) {
                    throw bad("a name is missing after '.'");
                }
            }
            continue;
        }
        const std::size_t end = text.find_first_of(".[", at);
        const std::string key = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // Catches a leading dot and a doubled one, as in "a..b", where the second dot is found at
        // once and leaves nothing between.
        if (key.empty()) {
            throw bad("a name is missing");
        }
        path._steps.emplace_back(key);
        at = end == std::string::npos ? text.size() : end;
        if (at < text.size() && text[at] == '.') {
            ++at;
            if (at == text.size()) {
                throw bad("a name is missing after '.'");
            }
        }
    }
    // Only an empty text gets here without a step.
    if (path._steps.empty()) {
        throw bad("a name is missing");
    }
    return path;
}

Json StateFieldPath::Resolve(const Json& field) const {
    const Json* at = &field;
    // Starts at 1 because the caller has already used step 0 to fetch the field.
    for (std::size_t i = 1; i < _steps.size(); ++i) {
        if (const auto* key = std::get_if<std::string>(&_steps[i])) {
            // The key must be known to exist before the lookup below, as a const JSON object
            // cannot insert a missing one.
            if (!at->is_object() || !at->contains(*key)) {
                return nullptr;
            }
            at = &(*at)[*key];
        } else {
            const std::size_t index = std::get<std::size_t>(_steps[i]);
            if (!at->is_array() || index >= at->size()) {
                return nullptr;
            }
            at = &(*at)[index];
        }
    }
    return *at;
}

// Reads three words starting at first; at() throws when there are fewer, so the commands check
// their word count beforehand.
StateExpectation StateExpectation::Parse(const ScriptArgs& args, std::size_t first) {
    StateExpectation expectation;
    expectation._path = StateFieldPath::Parse(args.at(first));
    expectation._op = args.at(first + 1);
    if (std::find(OPERATORS.begin(), OPERATORS.end(), expectation._op) == OPERATORS.end()) {
        throw ScriptError("OP must be one of == != < <= > >=, not " + ScriptToken(expectation._op));
    }
    expectation._expected = ValueOf(args.at(first + 2));
    return expectation;
}

std::pair<Json, bool> StateExpectation::Check(Engine& engine, const ScriptRunner& runner) const {
    const Json field = runner.StateField(engine, _path.Key());
    // A discarded field counts as null, so "== null" holds for it and "!= 5" does too.
    Json value = field.is_discarded() ? Json(nullptr) : _path.Resolve(field);
    // Compared before the value is moved into the returned pair.
    const bool holds = Holds(value, _op, _expected);
    return {std::move(value), holds};
}

ScriptResult StateExpectation::Fields(const Json& value) const {
    return ScriptResult{{"field", _path.Text()}, {"op", _op}, {"expected", _expected}, {"value", value}};
}

std::string StateExpectation::Text() const {
    // Invalid UTF-8 is replaced in the output, since dump would otherwise throw while a failure is
    // being reported.
    return _path.Text() + " " + _op + " " + _expected.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void RegisterExpectCommands(ScriptRunner& runner) {
    // The commands keep a reference to the runner, so it must outlive them.
    runner.RegisterAssertion("expect", [&runner](const ScriptArgs& args) -> std::unique_ptr<IScriptCommand> {
        ExpectArgCount(args, 3, "expect FIELD OP VALUE");
        return std::make_unique<ExpectCommand>(runner, StateExpectation::Parse(args, 0));
    });
    runner.RegisterAssertion(
        "wait-until", [&runner](const ScriptArgs& args) -> std::unique_ptr<IScriptCommand> {
            ExpectArgCount(args, 4, "wait-until FIELD OP VALUE TIMEOUT");
            StateExpectation expectation = StateExpectation::Parse(args, 0);
            const double timeout = ScriptNumber(args, 3, "TIMEOUT");
            if (timeout < 0.0 || timeout > MAX_WAIT_SECONDS) {
                throw ScriptError("TIMEOUT must be from 0 to " +
                                  std::to_string(std::llround(MAX_WAIT_SECONDS)) + " (7 days of game time)");
            }
            return std::make_unique<WaitUntilCommand>(runner, std::move(expectation), timeout);
        });
}

} // namespace engine
