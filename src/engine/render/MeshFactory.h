#pragma once

#include "engine/core/Mesh.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

namespace engine {

// Procedural meshes with unit normals and outward (counter-clockwise) faces, centred on the origin.
// Plain data: usable without a renderer, and the same seed always gives the same mesh.
class MeshFactory {
public:
    // segments around the vertical axis, rings from pole to pole.
    static std::shared_ptr<Mesh> UvSphere(float radius, int segments = 24, int rings = 16);
    // Each subdivision splits every triangle of the icosahedron into four.
    static std::shared_ptr<Mesh> IcoSphere(float radius, int subdivisions = 2);
    // A bumpy blob for foliage: an icosphere pushed out by `lumps` smooth bulges in random directions,
    // shaded a little darker underneath through its vertex colours.
    static std::shared_ptr<Mesh> LeafCluster(float radius, int lumps, std::uint32_t seed,
                                             int subdivisions = 3);
    // Along the y axis from -height/2 to height/2, closed by flat caps.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
    // Facing +y, in the x-z plane.
    static std::shared_ptr<Mesh> Plane(float width, float depth, int subdivisions = 1);
    static std::shared_ptr<Mesh> Box(const glm::vec3& size);
};

} // namespace engine
