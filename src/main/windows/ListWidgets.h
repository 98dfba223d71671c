#pragma once

#include "data/entity/IHaveIcon.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace ov::main {

class PictureLibrary;

// The widgets the storage, recipe and shop windows share: a scrolling list, its groups and entries, and
// pictures shown from content's icon holders.
class ListWidgets {
public:
    // At least 48 dp for a finger.
    static constexpr float ENTRY_HEIGHT = 170.0f;
    static constexpr float ENTRY_WIDTH = 860.0f;
    static constexpr float ICON_SIZE = 130.0f;
    static constexpr glm::vec4 ENTRY_COLOR{1.0f, 0.98f, 0.94f, 1.0f};
    static constexpr glm::vec4 MUTED_INK{0.55f, 0.50f, 0.56f, 1.0f};

    // A list that scrolls when its content is taller than `size`; returns the content, a column laid out
    // from the top that grows with what it holds.
    static engine::RectTransform& ScrollList(engine::GameObject& parent, const glm::vec2& size,
                                             const glm::vec2& position);
    // A column inside a list, sized by its entries.
    static engine::RectTransform& Group(engine::GameObject& list, const std::string& name);
    // A heading line of a list.
    static engine::Text& Heading(engine::GameObject& list, const std::string& name);
    // A list entry: a rounded tile that takes taps, `height` high.
    static engine::Button& Entry(engine::Transform& parent, PictureLibrary& pictures, const std::string& name,
                                 float height = ENTRY_HEIGHT);
    static engine::Image& Picture(engine::GameObject& parent, const std::string& name, float size,
                                  const glm::vec2& position);
    // A text of the entry, left-aligned, centred on its line.
    static engine::Text& Line(engine::GameObject& parent, const std::string& name, float fontSize,
                              const glm::vec2& size, const glm::vec2& position);
    // The holder's picture, or nothing when it has none.
    static void Show(engine::Image& image, PictureLibrary& pictures,
                     const std::shared_ptr<data::IHaveIcon>& holder);
    static void Show(engine::Image& image, PictureLibrary& pictures, const std::string& key);
};

} // namespace ov::main
