#include "engine/automation/InputCommands.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace engine {

namespace {

constexpr int SCRIPT_FINGER = 0;

// Kept here rather than shared with the runner's helpers: input links below the platform library.
double Number(const ScriptArgs& args, std::size_t index, const std::string& name) {
    if (index >= args.size()) {
        throw ScriptError("missing " + name);
    }
    try {
        std::size_t used = 0;
        const double value = std::stod(args[index], &used);
        if (used == args[index].size() && std::isfinite(value)) {
            return value;
        }
    } catch (const std::exception&) {
    }
    throw ScriptError(name + " must be a number, not '" + args[index] + "'");
}

void ExpectArgs(const ScriptArgs& args, std::size_t count, const std::string& usage) {
    if (args.size() != count) {
        throw ScriptError("usage: " + usage);
    }
}

InputSystem& InputOf(Engine& engine) {
    auto* input = engine.GetSystem<InputSystem>();
    if (input == nullptr) {
        throw ScriptError("the engine has no input system");
    }
    return *input;
}

void AddResult(ScriptResult& out, const EventSystem::PointerResult& result) {
    out["hit"] = result.kind;
    out["target"] = result.target;
    out["handler"] = result.handler;
    out["clicked"] = result.clicked;
    out["dragged"] = result.dragged;
}

// Press in the frame it begins, release one frame later, report once the release has been handled.
class TapCommand : public IScriptCommand {
public:
    using Resolve = std::function<glm::vec2(Engine&)>;
    TapCommand(Resolve resolve, ScriptResult fields)
        : _resolve(std::move(resolve)), _fields(std::move(fields)) {}

    std::optional<ScriptResult> Begin(Engine& engine) override {
        _point = _resolve(engine);
        InputOf(engine).InjectPointerDown(_point, SCRIPT_FINGER);
        return std::nullopt;
    }

    std::optional<ScriptResult> Step(Engine& engine) override {
        if (!_released) {
            InputOf(engine).InjectPointerUp(_point, SCRIPT_FINGER);
            _released = true;
            return std::nullopt;
        }
        ScriptResult out = _fields;
        out["x"] = _point.x;
        out["y"] = _point.y;
        AddResult(out, InputOf(engine).Events().LastResult());
        return out;
    }

private:
    Resolve _resolve;
    ScriptResult _fields;
    glm::vec2 _point{0.0f};
    bool _released = false;
};

class DragCommand : public IScriptCommand {
public:
    DragCommand(glm::vec2 from, glm::vec2 to, double seconds) : _from(from), _to(to), _seconds(seconds) {}

    std::optional<ScriptResult> Begin(Engine& engine) override {
        const ScreenInfo screen = UiScreen(engine);
        _fromPixels = ReferenceToScreen(screen, _from);
        _toPixels = ReferenceToScreen(screen, _to);
        _start = engine.time().TimeMicros();
        InputOf(engine).InjectPointerDown(_fromPixels, SCRIPT_FINGER);
        return std::nullopt;
    }

    std::optional<ScriptResult> Step(Engine& engine) override {
        InputSystem& input = InputOf(engine);
        if (_released) {
            ScriptResult out;
            out["from"] = {_fromPixels.x, _fromPixels.y};
            out["to"] = {_toPixels.x, _toPixels.y};
            out["seconds"] = _seconds;
            AddResult(out, input.Events().LastResult());
            return out;
        }
        const double elapsed = static_cast<double>(engine.time().TimeMicros() - _start) / 1e6;
        const float t = _seconds <= 0.0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed / _seconds));
        const glm::vec2 point = _fromPixels + (_toPixels - _fromPixels) * t;
        input.InjectPointerMove(point, SCRIPT_FINGER);
        if (t >= 1.0f) {
            input.InjectPointerUp(point, SCRIPT_FINGER);
            _released = true;
        }
        return std::nullopt;
    }

private:
    glm::vec2 _from;
    glm::vec2 _to;
    double _seconds;
    glm::vec2 _fromPixels{0.0f};
    glm::vec2 _toPixels{0.0f};
    std::int64_t _start = 0;
    bool _released = false;
};

} // namespace

glm::vec2 ReferenceToScreen(const ScreenInfo& screen, const glm::vec2& referencePoint) {
    return {referencePoint.x * static_cast<float>(screen.pixelWidth) / Canvas::REFERENCE_WIDTH,
            referencePoint.y * static_cast<float>(screen.pixelHeight) / Canvas::REFERENCE_HEIGHT};
}

glm::vec2 ScreenPointOfObject(Engine& engine, const std::string& name) {
    GameObject* object = engine.FindObjectByName(name);
    if (object == nullptr) {
        throw ScriptError("no active object named '" + name + "'");
    }
    if (auto* rect = object->GetComponent<RectTransform>()) {
        return rect->ScreenCenter();
    }
    Camera* camera = Camera::Main();
    if (camera == nullptr) {
        throw ScriptError("no camera to find '" + name + "' on screen");
    }
    const glm::vec3 point = camera->WorldToScreenPoint(object->transform().Position());
    if (point.z <= 0.0f) {
        throw ScriptError("'" + name + "' is behind the camera");
    }
    return {point.x, point.y};
}

std::vector<std::pair<std::string, ScriptRunner::CommandFactory>> InputCommandFactories() {
    std::vector<std::pair<std::string, ScriptRunner::CommandFactory>> factories;
    factories.emplace_back("tap", [](const ScriptArgs& args) -> std::unique_ptr<IScriptCommand> {
        ExpectArgs(args, 2, "tap X Y");
        const glm::vec2 reference{Number(args, 0, "X"), Number(args, 1, "Y")};
        return std::make_unique<TapCommand>(
            [reference](Engine& engine) { return ReferenceToScreen(UiScreen(engine), reference); },
            ScriptResult{});
    });
    factories.emplace_back("drag", [](const ScriptArgs& args) -> std::unique_ptr<IScriptCommand> {
        ExpectArgs(args, 5, "drag X1 Y1 X2 Y2 SECONDS");
        const double seconds = Number(args, 4, "SECONDS");
        if (seconds < 0.0) {
            throw ScriptError("SECONDS must not be negative");
        }
        return std::make_unique<DragCommand>(glm::vec2(Number(args, 0, "X1"), Number(args, 1, "Y1")),
                                             glm::vec2(Number(args, 2, "X2"), Number(args, 3, "Y2")),
                                             seconds);
    });
    factories.emplace_back("tap-object", [](const ScriptArgs& args) -> std::unique_ptr<IScriptCommand> {
        ExpectArgs(args, 1, "tap-object NAME");
        const std::string& name = args[0];
        ScriptResult fields;
        fields["name"] = name;
        return std::make_unique<TapCommand>(
            [name](Engine& engine) { return ScreenPointOfObject(engine, name); }, std::move(fields));
    });
    return factories;
}

void RegisterInputCommands(ScriptRunner& runner) {
    for (auto& [name, factory] : InputCommandFactories()) {
        runner.RegisterCommand(name, std::move(factory));
    }
}

} // namespace engine
