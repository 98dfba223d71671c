#pragma once

#include "engine/platform/ScriptRunner.h"

#include <string>

namespace engine {

class Engine;
class GameObject;

// The path a script can name an object by: the names from its root down, joined by "/".
std::string ObjectPath(const GameObject& object);

// The active named objects below the scope's object (every one without a scope), in the engine's order:
// each {"path", "type", "rect", "interactable"}. `type` is what a finger meets there (button, slider,
// scroll, text, image, ui, world, object); `rect` the screen rectangle in pixels [x, y, w, h] (a UI
// widget's, a collider's box seen through the main camera, a point for another object) or null when it is
// behind the camera; `interactable` whether a press there would reach a handler of it. Throws ScriptError
// when the scope names no active object.
nlohmann::ordered_json ListObjects(Engine& engine, const std::string& scope);

// objects [SCOPE]: one line listing them, so a tester finds what to tap.
void RegisterObjectListing(ScriptRunner& runner);

} // namespace engine
