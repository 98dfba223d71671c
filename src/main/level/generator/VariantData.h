#pragma once

#include "adapter/level/IBushViewFactory.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace ov::main {

// One attachment point of a bush template and the parts that may grow there.
class VariantData : public adapter::IBushViewFactory::PartHolder {
public:
    // A part is placed at this object's world position.
    std::weak_ptr<engine::GameObject> pointTransform;
    // Template keys of the interchangeable parts.
    std::vector<std::string> variants;
    float scaleMin = 1.0f;
    float scaleMax = 1.0f;
    // Per-axis ranges of the part's local rotation, in degrees.
    glm::vec3 rotationMin{0.0f};
    glm::vec3 rotationMax{0.0f};

    // One of the variants, chosen uniformly at random whatever the type; none without variants.
    adapter::IBushViewFactory::PartReference GetAssetReference(data::AssetReferenceType type) const override;
};

} // namespace ov::main
