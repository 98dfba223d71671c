#pragma once

#include <glm/vec4.hpp>

#include <string>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace ov::main {

// A child object of `parent` laid out by a RectTransform.
engine::RectTransform& MakeRect(engine::GameObject& parent, const std::string& name);

// A bold, centred text child that lets taps through to what lies under it.
engine::Text& MakeLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                        float fontSize, const glm::vec4& color);

} // namespace ov::main
