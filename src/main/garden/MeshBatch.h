#pragma once

#include <glm/glm.hpp>

#include <memory>

namespace engine {
class Mesh;
}

namespace ov::main {

// Gathers many coloured, placed copies of meshes into one mesh with the colours in its vertices, so a
// garden's worth of static parts costs one draw each instead of one per part.
class MeshBatch {
public:
    MeshBatch();

    // The copy's vertex colours (white when it has none) are multiplied by `color`.
    void Add(const engine::Mesh& mesh, const glm::vec4& color, const glm::vec3& position,
             const glm::vec3& scale = glm::vec3(1.0f));
    // The gathered mesh; draw it with a white material.
    std::shared_ptr<engine::Mesh> Build();

private:
    std::shared_ptr<engine::Mesh> _mesh;
};

} // namespace ov::main
