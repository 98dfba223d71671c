#pragma once

#include "engine/platform/ScriptRunner.h"
#include "engine/render/ScreenInfo.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// Script coordinates are points of the 1080x1920 reference screen, scaled per axis to the real one, so a
// script taps the same spot of a portrait layout whatever the window size.
glm::vec2 ReferenceToScreen(const ScreenInfo& screen, const glm::vec2& referencePoint);
// The active object a script names: "Name" is the first active object called Name; "Scope/Name" the first
// active object called Name below (at any depth) an active object called Scope, trying each Scope in turn,
// and "A/B/C" narrows step by step. nullptr when there is none.
GameObject* FindScriptObject(Engine& engine, const std::string& path);
// A link of a text is named "Link." and its identifier (which may hold slashes, so it is not a path).
inline constexpr std::string_view LINK_PREFIX = "Link.";
// The centre of the first glyph rectangle of that link among the active texts; none without one.
std::optional<glm::vec2> ScreenPointOfLink(Engine& engine, const std::string& name);
// The screen point of a named active object: the centre of its UI rectangle, else its position through the
// main camera, else the link of that name. Throws ScriptError when there is no such object or link or it is
// behind the camera.
glm::vec2 ScreenPointOfObject(Engine& engine, const std::string& name);
// When the named UI object lies in a scroll view but not wholly inside its viewport, scrolls the list so it
// is; true when the list moved.
bool ScrollObjectIntoView(Engine& engine, GameObject& object);

// The input commands of automation scripts, each printing what it hit:
//   tap X Y                      press and release (a finger) at a reference point
//   drag X1 Y1 X2 Y2 SECONDS     press, move over SECONDS of game time, release
//   tap-object NAME              tap at the named object's screen point, scrolling its list to it first
//   scroll-to NAME               scroll the list holding the named object until it is in view
//   key NAME                     press and release Escape, Back or Enter
// They publish finger events through the input system's hub, like a real finger.
std::vector<std::pair<std::string, ScriptRunner::CommandFactory>> InputCommandFactories();

void RegisterInputCommands(ScriptRunner& runner);

} // namespace engine
