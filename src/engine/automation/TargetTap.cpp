/*
 * Taps a scripted target with one finger, and tests whether a press at a screen point lands on a
 * given object. Begin asks the finder for the point and injects the press, the first Step releases
 * at that same point, and the second Step copies the event system's last result into the printed
 * fields. The reach test stands apart: a probe finds the first object under a point, remembers it
 * for later targets, and looks for the target among that object and its parents.
 */
#include "engine/automation/TargetTap.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"

#include <utility>

namespace engine {

namespace {

constexpr int TAP_FINGER = 0;

bool IsPartOf(const GameObject& object, const GameObject& root) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->Parent()) {
        if (&t->gameObject() == &root) {
            return true;
        }
    }
    return false;
}

InputSystem& Input(Engine& engine) {
    auto* input = engine.GetSystem<InputSystem>();
    if (input == nullptr) {
        throw ScriptError("the engine has no input system");
    }
    return *input;
}

} // namespace

bool PressReaches(Engine& engine, const Camera& camera, const glm::vec2& point, const GameObject& target) {
    return PressProbe(engine, camera).Reaches(point, target);
}

bool PressProbe::Reaches(const glm::vec2& point, const GameObject& target) {
    const auto key = std::make_pair(point.x, point.y);
    auto found = _hits.find(key);
    if (found == _hits.end()) {
        // A null hit is stored too, so a point covered by UI is not tested again. Entries are raw
        // pointers that the probe never refreshes.
        found = _hits.emplace(key, FirstHit(point)).first;
    }
    return found->second != nullptr && IsPartOf(*found->second, target);
}

const GameObject* PressProbe::FirstHit(const glm::vec2& point) const {
    auto* input = _engine.GetSystem<InputSystem>();
    auto* physics = _engine.GetSystem<PhysicsSystem>();
    if (input == nullptr || physics == nullptr || input->Events().IsPointOverUI(point)) {
        return nullptr;
    }
    const Ray ray = _camera.ScreenPointToRay(point);
    // A hit must pass both masks: 0b0110 and 0b0011 leave only 0b0010.
    const auto hit = physics->Raycast(ray.origin, ray.direction, _camera.farClipPlane,
                                      _camera.cullingMask & input->Events().eventMask);
    return hit.has_value() ? &hit->gameObject() : nullptr;
}

TargetTapCommand::TargetTapCommand(ScriptResult fields, Finder find)
    : _fields(std::move(fields)), _find(std::move(find)) {}

std::optional<ScriptResult> TargetTapCommand::Begin(Engine& engine) {
    const std::optional<glm::vec2> point = _find(engine);
    if (!point) {
        ScriptResult out = _fields;
        out["result"] = NO_TARGET;
        return out;
    }
    _point = *point;
    Input(engine).InjectPointerDown(_point, TAP_FINGER);
    return std::nullopt;
}

std::optional<ScriptResult> TargetTapCommand::Step(Engine& engine) {
    // The result is read one Step after the release, not in the call that injects it.
    if (!_released) {
        Input(engine).InjectPointerUp(_point, TAP_FINGER);
        _released = true;
        return std::nullopt;
    }
    const auto& result = Input(engine).Events().LastResult();
    ScriptResult out = _fields;
    out["result"] = "tapped";
    out["x"] = _point.x;
    out["y"] = _point.y;
    out["target"] = result.target;
    out["clicked"] = result.clicked;
    return out;
}

} // namespace engine
