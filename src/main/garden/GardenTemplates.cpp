#include "main/garden/GardenTemplates.h"

#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "main/content/TutorialTargetTags.h"
#include "main/garden/BushI18NReaderView.h"
#include "main/garden/MeshBatch.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <memory>
#include <string>

namespace ov::main {

namespace {

// Lumps of foliage around the crown: (x, y, z) in parts of the bush's width and height, and a radius.
struct Lump {
    glm::vec3 at;
    float radius;
};
constexpr Lump LUMPS[] = {{{0.0f, 0.62f, 0.0f}, 0.36f},
                          {{-0.26f, 0.45f, -0.12f}, 0.3f},
                          {{0.27f, 0.46f, 0.08f}, 0.3f},
                          {{0.02f, 0.42f, -0.3f}, 0.28f},
                          {{0.04f, 0.86f, 0.1f}, 0.24f}};
constexpr int BERRIES = 9;
constexpr float BERRY_RADIUS = 0.1f;
} // namespace

std::shared_ptr<engine::Mesh> GardenTemplates::BushMesh(const GardenViewSettings::BushLook& look) {
    MeshBatch bush;
    const float trunkHeight = look.height * 0.45f;
    bush.Add(*engine::MeshFactory::Cylinder(0.08f, 1.0f, 8), look.trunk, {0.0f, trunkHeight * 0.5f, 0.0f},
             {1.0f, trunkHeight, 1.0f});
    const glm::vec3 size{look.width, look.height, look.width};
    auto seed = static_cast<std::uint32_t>(std::hash<std::string>{}(look.key));
    for (const Lump& lump : LUMPS) {
        const float radius = lump.radius * look.width;
        bush.Add(*engine::MeshFactory::LeafCluster(1.0f, 4, seed++, 1), look.foliage, lump.at * size,
                 {radius, radius * look.height / look.width * 0.9f, radius});
    }
    // Berries on the crown's front half and sides, where the garden's camera sees them.
    const auto berry = engine::MeshFactory::IcoSphere(BERRY_RADIUS, 1);
    for (int i = 0; i < BERRIES; ++i) {
        const float angle =
            glm::pi<float>() * (0.15f + 0.7f * static_cast<float>(i) / (BERRIES - 1)) + glm::pi<float>();
        const float rise = 0.4f + 0.35f * static_cast<float>((i * 5) % BERRIES) / BERRIES;
        bush.Add(
            *berry, look.berry,
            {std::cos(angle) * 0.43f * look.width, rise * look.height, std::sin(angle) * 0.43f * look.width});
    }
    return bush.Build();
}

engine::GameObject& GardenTemplates::BuildBush(engine::Engine& engine, const GardenViewSettings& settings,
                                               const GardenViewSettings::BushLook& look,
                                               std::shared_ptr<engine::Mesh> mesh) {
    engine::GameObject& root = engine.CreateObject(look.key.substr(look.key.find('/') + 1));
    root.SetTag(TutorialTargetTags::GARDEN_BUSH);
    root.AddComponent<BushI18NReaderView>();
    // One box for the whole bush, so a tap anywhere on it counts.
    auto& tapBox = root.AddComponent<engine::BoxCollider>();
    tapBox.SetSize(settings.bushTapSize);
    tapBox.SetCenter({0.0f, settings.bushTapSize.y * 0.5f, 0.0f});

    engine::GameObject& look3d = engine.CreateObject("Look", &root.transform());
    look3d.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    auto& renderer = look3d.AddComponent<engine::MeshRenderer>();
    renderer.material.color = glm::vec4(1.0f);
    // At the garden's scale the lumps and berries look the same lit per vertex, at far less cost per pixel.
    renderer.material.litPerVertex = true;
    return root;
}

void GardenTemplates::Register(engine::AssetLoader& loader, const GardenViewSettings& settings) {
    for (const GardenViewSettings::BushLook& look : settings.bushLooks) {
        // One mesh per kind, shared by every bush of that kind: a single draw per bush.
        loader.RegisterTemplate(
            look.key, [settings, look, mesh = BushMesh(look)](engine::Engine& engine) -> engine::GameObject& {
                return BuildBush(engine, settings, look, mesh);
            });
    }
}

} // namespace ov::main
