#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

class Mesh;

struct Material {
    // Multiplied by the mesh's vertex colours; alpha below 1 draws the mesh as transparent.
    glm::vec4 color{1.0f};
    // Unlit meshes show their colour as is (ground markers, glowing bits).
    bool lit = true;

    bool IsTransparent() const { return color.a < 1.0f; }
};

// Draws the mesh of the MeshFilter on the same object with a colour material.
class MeshRenderer : public Component {
public:
    Material material;

    // The MeshFilter's mesh, or nullptr when there is none (nothing is drawn then).
    std::shared_ptr<Mesh> GetMesh() const;
};

} // namespace engine
