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
#include "main/garden/BushLife.h"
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
constexpr glm::vec4 GLINT_COLOR{1.0f, 1.0f, 0.96f, 1.0f};
constexpr float GLINT_LENGTH = 0.55f;
constexpr float GLINT_WIDTH = 0.1f;
// A glint sits just outside its berry, in front of the leaves.
constexpr float GLINT_OUTSET = 1.15f;

// A small four-pointed sparkle, unlit white, that the bush's life moves over its berries.
std::shared_ptr<engine::Mesh> GlintMesh() {
    MeshBatch glint;
    const auto bar = engine::MeshFactory::Box(glm::vec3(1.0f));
    glint.Add(*bar, GLINT_COLOR, glm::vec3(0.0f), {GLINT_LENGTH, GLINT_WIDTH, GLINT_WIDTH});
    glint.Add(*bar, GLINT_COLOR, glm::vec3(0.0f), {GLINT_WIDTH, GLINT_LENGTH, GLINT_WIDTH});
    // The garden's camera looks down at the bushes: a third bar makes the star read from above too.
    glint.Add(*bar, GLINT_COLOR, glm::vec3(0.0f), {GLINT_WIDTH, GLINT_WIDTH, GLINT_LENGTH});
    return glint.Build();
}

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
    const auto berry = engine::MeshFactory::IcoSphere(BERRY_RADIUS, 1);
    for (const glm::vec3& spot : BerrySpots(look)) {
        bush.Add(*berry, look.berry, spot);
    }
    return bush.Build();
}

// Berries on the crown's front half and sides, where the garden's camera sees them.
std::vector<glm::vec3> GardenTemplates::BerrySpots(const GardenViewSettings::BushLook& look) {
    std::vector<glm::vec3> spots;
    for (int i = 0; i < BERRIES; ++i) {
        const float angle =
            glm::pi<float>() * (0.15f + 0.7f * static_cast<float>(i) / (BERRIES - 1)) + glm::pi<float>();
        const float rise = 0.4f + 0.35f * static_cast<float>((i * 5) % BERRIES) / BERRIES;
        spots.push_back(
            {std::cos(angle) * 0.43f * look.width, rise * look.height, std::sin(angle) * 0.43f * look.width});
    }
    return spots;
}

engine::GameObject& GardenTemplates::BuildBush(engine::Engine& engine, const GardenViewSettings& settings,
                                               const GardenViewSettings::BushLook& look,
                                               std::shared_ptr<engine::Mesh> mesh,
                                               std::shared_ptr<audio::IAudioSound> tapSound) {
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

    auto& life = root.AddComponent<BushLife>();
    life.look = &look3d.transform();
    for (const glm::vec3& spot : BerrySpots(look)) {
        life.glintSpots.push_back({spot.x * GLINT_OUTSET, spot.y, spot.z * GLINT_OUTSET});
    }
    life.tapSound = std::move(tapSound);
    engine::GameObject& glint = engine.CreateObject("Glint", &look3d.transform());
    glint.AddComponent<engine::MeshFilter>().mesh = GlintMesh();
    glint.AddComponent<engine::MeshRenderer>().material.lit = false;
    glint.SetActive(false);
    life.glint = &glint.transform();
    return root;
}

void GardenTemplates::Register(engine::AssetLoader& loader, const GardenViewSettings& settings,
                               std::shared_ptr<audio::IAudioSound> tapSound) {
    for (const GardenViewSettings::BushLook& look : settings.bushLooks) {
        // One mesh per kind, shared by every bush of that kind: a single draw per bush.
        loader.RegisterTemplate(
            look.key,
            [settings, look, mesh = BushMesh(look), tapSound](engine::Engine& engine) -> engine::GameObject& {
                return BuildBush(engine, settings, look, mesh, tapSound);
            });
    }
}

} // namespace ov::main
