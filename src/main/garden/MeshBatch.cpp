/*
 * Appends each added mesh to one growing mesh, with placement and colour worked into its vertices;
 * Build hands that mesh over and starts an empty one.
 */
#include "main/garden/MeshBatch.h"

#include "engine/core/Mesh.h"

#include <cstdint>

namespace ov::main {

MeshBatch::MeshBatch() : _mesh(std::make_shared<engine::Mesh>()) {}

void MeshBatch::Add(const engine::Mesh& mesh, const glm::vec4& color, const glm::vec3& position,
                    const glm::vec3& scale) {
    // Taken before the vertices are appended: with 24 already held, the copy's index 0 becomes 24.
    const auto first = static_cast<std::uint32_t>(_mesh->vertices.size());
    const bool hasColors = mesh.colors.size() == mesh.vertices.size();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        _mesh->vertices.push_back(mesh.vertices[i] * scale + position);
        // Normals of a scaled copy: the inverse scale, normalised.
        const glm::vec3 normal =
            i < mesh.normals.size() ? mesh.normals[i] / scale : glm::vec3(0.0f, 1.0f, 0.0f);
        _mesh->normals.push_back(glm::normalize(normal));
        _mesh->colors.push_back((hasColors ? mesh.colors[i] : glm::vec4(1.0f)) * color);
    }
    for (const std::uint32_t index : mesh.triangles) {
        _mesh->triangles.push_back(first + index);
    }
}

std::shared_ptr<engine::Mesh> MeshBatch::Build() {
    _mesh->MarkChanged();
    auto built = _mesh;
    // A fresh mesh keeps later Add calls from changing the one handed out.
    _mesh = std::make_shared<engine::Mesh>();
    return built;
}

} // namespace ov::main
