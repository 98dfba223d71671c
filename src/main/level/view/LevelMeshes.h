#pragma once

#include "engine/core/Mesh.h"
#include "main/level/view/LevelViewSettings.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace ov::main {

// A ripe berry's geometry in three colour groups: the body takes the berry's colour (and its tint towards
// overripe), the crown (calyx, stems, sepals) and the accent (seeds, tips) keep their own.
struct RipeBerryMeshes {
    std::shared_ptr<engine::Mesh> body;
    std::shared_ptr<engine::Mesh> crown;
    // Null when the shape has no accent.
    std::shared_ptr<engine::Mesh> accent;
    // Where the glint sits and how big it is.
    glm::vec3 glintPosition{0.0f};
    float glintRadius = 0.0f;
};

// The level's procedural geometry. Every berry look stands on its origin and grows along +y, the surface
// normal the berry is turned to, so a look scales out of the bush rather than about its middle. Meshes are
// kept low in triangles: a level shows a bush and up to thirty berries at once.
class LevelMeshes {
public:
    // Adds part to target, moved by transform and tinted by color (times the part's own vertex colours).
    static void Append(engine::Mesh& target, const engine::Mesh& part, const glm::mat4& transform,
                       const glm::vec4& color);
    // A surface of revolution about +y through the (radius, height) points in order; a point of radius 0 is
    // a single pole vertex. Outward faces and smooth normals.
    static std::shared_ptr<engine::Mesh> Lathe(const std::vector<glm::vec2>& profile, int segments);
    // The same surface seen from both sides (petals, bells, leaves are open shells).
    static std::shared_ptr<engine::Mesh> DoubleSided(const engine::Mesh& mesh);

    static std::shared_ptr<engine::Mesh> Flower(FlowerShape shape, int petalCount, float petalLength,
                                                float petalWidth, float centerRadius,
                                                const glm::vec4& petalColor, const glm::vec4& centerColor);
    static RipeBerryMeshes RipeBerry(BerryShape shape, float radius, float stretch);
    // A flat ring about the origin in the xz plane, facing +y: a ripe berry's outline, turned to the camera.
    static std::shared_ptr<engine::Mesh> Ring(float innerRadius, float outerRadius, int segments);
    // A small wrinkled, squashed lump resting on the origin.
    static std::shared_ptr<engine::Mesh> RottenBerry(float radius, std::uint32_t seed);

    // A single pointed leaf along +y, facing +z, seen from both sides.
    static std::shared_ptr<engine::Mesh> Leaf(float length, float width);
    // A leaf cluster in its colour, stretched per axis, with single leaves laid on its skin. The colours
    // are in the vertices, so the part's material stays white.
    static std::shared_ptr<engine::Mesh> Foliage(const BushPartSettings& part);
    // A low grassy dome on the origin, its top at y 0, with a soft round shade at its middle where the
    // trunk stands. The colours are in the vertices.
    static std::shared_ptr<engine::Mesh> Mound(float radius, float height, float shadowRadius,
                                               const glm::vec4& grass, const glm::vec4& shadow);
    // A tapering, slightly bent stick from the origin up along +y with a few twigs, in the part's colour.
    static std::shared_ptr<engine::Mesh> Branch(const BushPartSettings& part);
};

} // namespace ov::main
