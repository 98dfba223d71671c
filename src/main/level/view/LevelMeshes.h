#pragma once

#include "engine/core/Mesh.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

namespace ov::main {

// The berry looks' geometry. Every look stands on its origin and grows along +y, the surface normal the
// berry is turned to, so a look scales out of the bush rather than about its middle.
class LevelMeshes {
public:
    // Adds part to target, moved by transform and tinted by color (times the part's own vertex colours).
    static void Append(engine::Mesh& target, const engine::Mesh& part, const glm::mat4& transform,
                       const glm::vec4& color);

    // Petals around a round centre, facing +y.
    static std::shared_ptr<engine::Mesh> Flower(int petalCount, float petalLength, float petalWidth,
                                                float centerRadius, const glm::vec4& petalColor,
                                                const glm::vec4& centerColor);
    // A round berry resting on the origin, with a small crown at its tip.
    static std::shared_ptr<engine::Mesh> RipeBerry(float radius, const glm::vec4& crownColor);
    // A small wrinkled, squashed lump resting on the origin.
    static std::shared_ptr<engine::Mesh> RottenBerry(float radius, std::uint32_t seed);
};

} // namespace ov::main
