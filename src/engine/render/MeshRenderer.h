#pragma once

#include "engine/core/Component.h"
#include "engine/tween/IColorTarget.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

class Mesh;

struct Material {
    // Multiplied by the mesh's vertex colours; alpha below 1 draws the mesh as transparent.
    glm::vec4 color{1.0f};
    // Unlit meshes show their colour as is (ground markers, glowing bits).
    bool lit = true;
    // Light worked out at the vertices instead of every pixel: the same picture for flat surfaces and nearly
    // so for small rounded ones, at a fraction of a software rasteriser's cost per pixel.
    bool litPerVertex = false;
    // World units the mesh's depth is brought towards the camera along each pixel's ray: its picture stays
    // where it is, but it shows through anything in front of it thinner than that (a berry among leaves).
    float depthPull = 0.0f;

    bool IsTransparent() const { return color.a < 1.0f; }
};

// Draws the mesh of the MeshFilter on the same object with a colour material. Colour and fade tweens drive
// the material's colour; a fade below alpha 1 draws the mesh as transparent for as long as it lasts.
class MeshRenderer : public Component, public IColorTarget {
public:
    Material material;

    glm::vec4 GetColor() const override { return material.color; }
    void SetColor(const glm::vec4& color) override { material.color = color; }

    // The MeshFilter's mesh, or nullptr when there is none (nothing is drawn then).
    std::shared_ptr<Mesh> GetMesh() const;
};

} // namespace engine
