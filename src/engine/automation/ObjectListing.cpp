/*
 * Describes the active named objects of a running engine as JSON, for a script that needs to know
 * what it can tap. ListObjects resolves the optional scope with the same lookup that taps use,
 * walks the engine's objects once, and gathers the path, type, rectangle and readiness of each
 * from the helpers above it. The "objects" command wraps that list and answers as soon as its turn
 * comes.
 */
#include "engine/automation/ObjectListing.h"

#include "engine/automation/InputCommands.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The order is the rule, as one object may hold several of these: a Button with an Image on the
// same object is a "button". RectTransform comes after the widgets, so "ui" is left for an object
// with none of them.
const char* TypeOf(const GameObject& object) {
    if (object.GetComponent<Button>() != nullptr) {
        return "button";
    }
    if (object.GetComponent<Slider>() != nullptr) {
        return "slider";
    }
    if (object.GetComponent<ScrollRect>() != nullptr) {
        return "scroll";
    }
    if (object.GetComponent<Text>() != nullptr) {
        return "text";
    }
    if (object.GetComponent<Image>() != nullptr) {
        return "image";
    }
    if (object.GetComponent<RectTransform>() != nullptr) {
        return "ui";
    }
    if (object.GetComponent<Collider>() != nullptr) {
        return "world";
    }
    return "object";
}

bool IsInteractable(const GameObject& object) {
    // A button alone decides for its object; other handlers beside it are not looked at, even when
    // the button is off.
    if (const auto* button = object.GetComponent<Button>()) {
        return button->IsInteractable();
    }
    for (const auto& component : object.Components()) {
        // The handlers are interfaces that a component may implement besides its own type, so each
        // one has to be asked by a cast.
        const bool handles = dynamic_cast<IPointerClickHandler*>(component.get()) != nullptr ||
                             dynamic_cast<IPointerDownHandler*>(component.get()) != nullptr;
        if (handles && component->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Null means that there is no usable rectangle: the card is hidden, there is no main camera, or a
// point lies behind it.
Json RectOf(const GameObject& object) {
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        if (const Canvas* card = rect->RootCanvas(); card != nullptr && !card->IsVisible()) {
            return nullptr;
        }
        const ScreenRect screen = rect->GetScreenRect();
        return Json::array({screen.x, screen.y, screen.w, screen.h});
    }
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return nullptr;
    }
    Bounds bounds;
    if (const auto* collider = object.GetComponent<Collider>(); collider != nullptr && collider->Enabled()) {
        bounds = collider->WorldBounds();
    }
    std::vector<glm::vec3> corners;
    // With no box to project, the object's position stands in, and the rectangle has width and
    // height 0.
    if (bounds.IsEmpty()) {
        corners.push_back(object.transform().Position());
    } else {
        for (int i = 0; i < 8; ++i) {
            // The three bits of i pick the side on each axis: 5 is binary 101, so max x, min y,
            // max z. All eight corners are needed, since which of them lies outermost depends on
            // the view.
            corners.emplace_back((i & 1) ? bounds.max.x : bounds.min.x, (i & 2) ? bounds.max.y : bounds.min.y,
                                 (i & 4) ? bounds.max.z : bounds.min.z);
        }
    }
    // Starts inside out, so the first corner sets both limits.
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    for (const glm::vec3& corner : corners) {
        const glm::vec3 point = camera->WorldToScreenPoint(corner);
        // One corner at or behind the camera drops the whole rectangle, because its projection
        // would spoil the limits.
        if (point.z <= 0.0f) {
            return nullptr;
        }
        low = glm::min(low, glm::vec2(point));
        high = glm::max(high, glm::vec2(point));
    }
    return Json::array({low.x, low.y, high.x - low.x, high.y - low.y});
}

bool IsBelow(const GameObject& object, const GameObject& scope) {
    // Starts at the parent, so the scope's own object does not count as below itself and is not
    // listed.
    for (const Transform* at = object.transform().Parent(); at != nullptr; at = at->Parent()) {
        if (&at->gameObject() == &scope) {
            return true;
        }
    }
    return false;
}

class ObjectsCommand : public IScriptCommand {
public:
    explicit ObjectsCommand(std::string scope) : _scope(std::move(scope)) {}
    std::optional<ScriptResult> Begin(Engine& engine) override {
        ScriptResult out;
        out["scope"] = _scope.empty() ? Json(nullptr) : Json(_scope);
        out["objects"] = ListObjects(engine, _scope);
        return out;
    }
    std::optional<ScriptResult> Step(Engine& engine) override { return Begin(engine); }

private:
    std::string _scope;
};

} // namespace

std::string ObjectPath(const GameObject& object) {
    // Gathered from the object up and joined in reverse, giving "Menu/Panel/Play" for Play inside
    // Panel inside Menu. The pointers refer to the objects' own names, so the tree must not change
    // meanwhile.
    std::vector<const std::string*> names{&object.Name()};
    for (const Transform* at = object.transform().Parent(); at != nullptr; at = at->Parent()) {
        names.push_back(&at->gameObject().Name());
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        // A root without a name leaves the path empty, so no slash follows it: "" above "Play"
        // gives "Play".
        path.append(path.empty() ? "" : "/").append(**name);
    }
    return path;
}

Json ListObjects(Engine& engine, const std::string& scope) {
    const GameObject* scopeObject = nullptr;
    if (!scope.empty()) {
        scopeObject = FindScriptObject(engine, scope);
        // An unknown scope is an error, so that an empty list can only mean that nothing is below
        // it.
        if (scopeObject == nullptr) {
            throw ScriptError("no active object named " + ScriptToken(scope));
        }
    }
    Json objects = Json::array();
    for (GameObject* object : engine.AllObjects()) {
        // Objects without a name are left out, as a script has no way to address them.
        if (object->IsDestroyed() || !object->ActiveInHierarchy() || object->Name().empty()) {
            continue;
        }
        if (scopeObject != nullptr && !IsBelow(*object, *scopeObject)) {
            continue;
        }
        objects.push_back(Json{{"path", ObjectPath(*object)},
                               {"type", TypeOf(*object)},
                               {"rect", RectOf(*object)},
                               {"interactable", IsInteractable(*object)}});
    }
    return objects;
}

void RegisterObjectListing(ScriptRunner& runner) {
    runner.RegisterCommand("objects", [](const ScriptArgs& args) -> std::unique_ptr<IScriptCommand> {
        if (args.size() > 1) {
            throw ScriptError("usage: objects [SCOPE]");
        }
        // An empty scope stands for no scope, so a bare "objects" lists everything.
        const std::string scope = args.empty() ? std::string() : args[0];
        return std::make_unique<ObjectsCommand>(scope);
    });
}

} // namespace engine
