/*
 * Adds a script command that loads a scene over several frames. The factory checks the argument
 * while the script is being read, Begin starts the load, and Step polls it until it succeeds or
 * fails. Errors are thrown as ScriptError, which the runner turns into a failed script.
 */
#include "engine/platform/SceneScriptCommands.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptRunner.h"

#include <memory>
#include <string>

namespace engine {

namespace {

class LoadSceneCommand : public IScriptCommand {
public:
    explicit LoadSceneCommand(int index) : _index(index) {}

    std::optional<ScriptResult> Begin(Engine& engine) override {
        // Checked here and not in the factory, because the factory has no engine to ask.
        if (!engine.scenes().HasScene(_index)) {
            throw ScriptError("no scene with build index " + std::to_string(_index));
        }
        _operation = engine.scenes().LoadSceneAsync(_index);
        // No result yet, so the runner calls Step after later frames; Step relies on the operation
        // stored above.
        return std::nullopt;
    }

    std::optional<ScriptResult> Step(Engine& engine) override {
        if (!_operation->IsDone()) {
            return std::nullopt;
        }
        // Done does not mean loaded: a failed load also finishes.
        if (!_operation->Succeeded()) {
            throw ScriptError("scene " + std::to_string(_index) + " failed to load");
        }
        ScriptResult out;
        out["index"] = _index;
        out["name"] = engine.scenes().SceneName(_index);
        out["frame"] = engine.time().FrameCount();
        return out;
    }

private:
    int _index;
    std::shared_ptr<SceneLoadOperation> _operation;
};

} // namespace

void RegisterSceneScriptCommands(ScriptRunner& runner) {
    runner.RegisterCommand("load-scene", [](const ScriptArgs& args) -> std::unique_ptr<IScriptCommand> {
        ExpectArgCount(args, 1, "load-scene INDEX");
        const std::int64_t index = ScriptInteger(args, 0, "INDEX");
        // The range check comes before the narrowing to int, so the cast cannot change the value.
        if (index < 0 || index > 1000) {
            throw ScriptError("INDEX must be a build index from 0 to 1000");
        }
        return std::make_unique<LoadSceneCommand>(static_cast<int>(index));
    });
}

} // namespace engine
