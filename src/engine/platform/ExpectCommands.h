#pragma once

#include "engine/platform/ScriptRunner.h"

#include <string>
#include <variant>
#include <vector>

namespace engine {

// A field of the state line: "gold", "level.collected", "windows[0].name".
class StateFieldPath {
public:
    // Throws ScriptError for an empty step, an unclosed or non-numeric index.
    static StateFieldPath Parse(const std::string& text);

    const std::string& Text() const { return _text; }
    const std::string& Key() const { return std::get<std::string>(_steps.front()); }
    // The value below the top-level field; null where the path leads nowhere (a missing key, an index past
    // the end, a step into a null).
    nlohmann::ordered_json Resolve(const nlohmann::ordered_json& field) const;

private:
    std::string _text;
    std::vector<std::variant<std::string, std::size_t>> _steps;
};

// FIELD OP VALUE: == and != compare any values (numbers by value), < <= > >= two numbers or two texts.
class StateExpectation {
public:
    // VALUE is a number, true, false, null, a "quoted text" or any other word as a text. Throws ScriptError.
    static StateExpectation Parse(const ScriptArgs& args, std::size_t first);

    // The field's value now, and whether it meets the expectation.
    std::pair<nlohmann::ordered_json, bool> Check(Engine& engine, const ScriptRunner& runner) const;
    // The output fields: field, op, expected and the value seen.
    ScriptResult Fields(const nlohmann::ordered_json& value) const;
    std::string Text() const;

private:
    StateFieldPath _path;
    std::string _op;
    nlohmann::ordered_json _expected;
};

// expect FIELD OP VALUE              fails the run unless the state line's field meets it now
// wait-until FIELD OP VALUE TIMEOUT  lets frames run until it does; fails at TIMEOUT seconds
void RegisterExpectCommands(ScriptRunner& runner);

} // namespace engine
