#include "main/level/view/LevelMeshes.h"

#include "engine/render/MeshFactory.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace ov::main {

void LevelMeshes::Append(engine::Mesh& target, const engine::Mesh& part, const glm::mat4& transform,
                         const glm::vec4& color) {
    const auto base = static_cast<std::uint32_t>(target.vertices.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < part.vertices.size(); ++i) {
        target.vertices.push_back(glm::vec3(transform * glm::vec4(part.vertices[i], 1.0f)));
        const glm::vec3 normal =
            i < part.normals.size() ? normalMatrix * part.normals[i] : glm::vec3(0, 1, 0);
        target.normals.push_back(glm::normalize(normal));
        const glm::vec4 own = i < part.colors.size() ? part.colors[i] : glm::vec4(1.0f);
        target.colors.push_back(own * color);
    }
    for (std::uint32_t index : part.triangles) {
        target.triangles.push_back(base + index);
    }
    target.MarkChanged();
}

std::shared_ptr<engine::Mesh> LevelMeshes::Flower(int petalCount, float petalLength, float petalWidth,
                                                  float centerRadius, const glm::vec4& petalColor,
                                                  const glm::vec4& centerColor) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Flower";
    const auto petal = engine::MeshFactory::UvSphere(0.5f, 12, 8);
    for (int i = 0; i < petalCount; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(petalCount);
        glm::mat4 placement = glm::rotate(glm::mat4(1.0f), angle, glm::vec3(0.0f, 1.0f, 0.0f));
        placement = glm::translate(placement, glm::vec3(petalLength * 0.55f, centerRadius * 0.6f, 0.0f));
        // Tilted up a little, like an opening cup.
        placement = glm::rotate(placement, glm::radians(12.0f), glm::vec3(0.0f, 0.0f, 1.0f));
        placement = glm::scale(placement, glm::vec3(petalLength, petalLength * 0.22f, petalWidth));
        Append(*mesh, *petal, placement, petalColor);
    }
    const auto center = engine::MeshFactory::UvSphere(centerRadius, 12, 8);
    Append(*mesh, *center, glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, centerRadius * 0.9f, 0.0f)),
           centerColor);
    return mesh;
}

std::shared_ptr<engine::Mesh> LevelMeshes::RipeBerry(float radius, const glm::vec4& crownColor) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "RipeBerry";
    const auto body = engine::MeshFactory::UvSphere(radius, 24, 16);
    Append(*mesh, *body, glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, radius, 0.0f)), glm::vec4(1.0f));
    const auto crown = engine::MeshFactory::Cylinder(radius * 0.32f, radius * 0.16f, 10);
    Append(*mesh, *crown, glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, radius * 1.97f, 0.0f)), crownColor);
    return mesh;
}

std::shared_ptr<engine::Mesh> LevelMeshes::RottenBerry(float radius, std::uint32_t seed) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "RottenBerry";
    const auto lump = engine::MeshFactory::LeafCluster(radius, 9, seed, 2);
    glm::mat4 placement = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, radius * 0.9f, 0.0f));
    placement = glm::scale(placement, glm::vec3(1.05f, 0.8f, 1.0f));
    Append(*mesh, *lump, placement, glm::vec4(1.0f));
    return mesh;
}

} // namespace ov::main
