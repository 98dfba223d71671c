#pragma once

#include "engine/platform/ScriptRunner.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace engine {

class Camera;
class GameObject;

// Whether a press at the screen point reaches the target (or one of its children) first: UI first, then
// the nearest physics hit, the same test the event system makes.
bool PressReaches(Engine& engine, const Camera& camera, const glm::vec2& point, const GameObject& target);

// The same test for many targets on one unchanged scene: presses at one screen point share one cast, so a
// crowd of objects on one spot (unplaced bushes stand together) costs one ray, not one ray through the whole
// crowd for each of them.
class PressProbe {
public:
    PressProbe(Engine& engine, const Camera& camera) : _engine(engine), _camera(camera) {}

    bool Reaches(const glm::vec2& point, const GameObject& target);

private:
    // What a press there reaches first: nothing, the UI (also nothing here), or a physics object.
    const GameObject* FirstHit(const glm::vec2& point) const;

    Engine& _engine;
    const Camera& _camera;
    std::map<std::pair<float, float>, const GameObject*> _hits;
};

// Taps a target chosen when the command's turn comes (the scene changes between loading a script and running
// it) like a finger: press in one frame, release in the next. Every line it prints starts with its own
// fields; a target that cannot be reached prints "no-target" and presses nothing.
class TargetTapCommand : public IScriptCommand {
public:
    static constexpr const char* NO_TARGET = "no-target";
    using Finder = std::function<std::optional<glm::vec2>(Engine&)>;

    TargetTapCommand(ScriptResult fields, Finder find);

    std::optional<ScriptResult> Begin(Engine& engine) override;
    std::optional<ScriptResult> Step(Engine& engine) override;

private:
    ScriptResult _fields;
    Finder _find;
    glm::vec2 _point{0.0f};
    bool _released = false;
};

} // namespace engine
