#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace ov::main {

// A list item's template: its kind (the tag its objects carry, so inactive ones can be reused) and the
// builder that makes one under a parent.
struct ItemTemplate {
    using Builder = std::function<engine::GameObject&(engine::Transform& parent)>;

    std::string tag;
    Builder build;

    bool IsSet() const { return !tag.empty() && build != nullptr; }
};

} // namespace ov::main
