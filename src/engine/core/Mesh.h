#pragma once

#include "engine/core/Geometry.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Geometry as plain data, so physics and bounds work without a renderer. Colours are per vertex (RGBA);
// an empty colour list means the material colour alone. The renderer uploads a mesh on first draw and
// re-uploads it when Version() changes.
class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> triangles; // three indices per triangle, counter-clockwise front faces

    Bounds LocalBounds() const {
        Bounds bounds;
        for (const auto& v : vertices) {
            bounds.Encapsulate(v);
        }
        return bounds;
    }
    std::size_t TriangleCount() const { return triangles.size() / 3; }

    // Call after editing the lists so cached GPU and collision copies are rebuilt.
    void MarkChanged() { ++_version; }
    std::uint64_t Version() const { return _version; }

private:
    std::uint64_t _version = 0;
};

} // namespace engine
