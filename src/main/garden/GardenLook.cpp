#include "main/garden/GardenLook.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "main/garden/EmptyBedView.h"
#include "main/garden/GardenView.h"
#include "main/garden/MeshBatch.h"

#include <cmath>
#include <memory>
#include <string>

namespace ov::main {

namespace {

constexpr float BED_TAP_HEIGHT = 0.3f;

constexpr int LAWN_STRIPES = 8;
constexpr float LIFT = 0.01f;
constexpr float HEDGE_SPACING = 1.7f;
constexpr float STONE_SPACING = 1.6f;
// The meadow around the garden reaches past the camera's view at every edge of its box.
constexpr float MEADOW_REACH = 30.0f;
constexpr glm::vec4 WHITE{1.0f};

// One batch drawn as one object of the garden. The ground fills most of the screen and is flat (the hedges
// nearly so at this scale), so it is lit per vertex: the same picture at a fraction of the cost per pixel.
engine::GameObject& BatchObject(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                                MeshBatch& batch) {
    engine::GameObject& object = engine.CreateObject(name, &parent);
    object.AddComponent<engine::MeshFilter>().mesh = batch.Build();
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.material.color = WHITE;
    renderer.material.litPerVertex = true;
    return object;
}

// Mown stripes side by side, lighter and darker in turn, and the meadow around them; nothing overlaps, so
// each pixel of grass is drawn once.
void AddLawn(MeshBatch& lawn, const GardenViewSettings& settings) {
    const auto& ground = settings.ground;
    const float stripe = ground.depth / static_cast<float>(LAWN_STRIPES);
    const auto band = engine::MeshFactory::Plane(ground.width, stripe);
    for (int i = 0; i < LAWN_STRIPES; ++i) {
        const float z = -ground.depth * 0.5f + stripe * (static_cast<float>(i) + 0.5f);
        lawn.Add(*band, i % 2 == 0 ? ground.color : ground.stripeColor, {0.0f, 0.0f, z});
    }
    const glm::vec4 meadow = ground.stripeColor * glm::vec4(0.9f, 0.95f, 0.9f, 1.0f);
    const float outerWidth = ground.width + 2.0f * MEADOW_REACH;
    const auto endPiece = engine::MeshFactory::Plane(outerWidth, MEADOW_REACH);
    const auto sidePiece = engine::MeshFactory::Plane(MEADOW_REACH, ground.depth);
    const float endZ = (ground.depth + MEADOW_REACH) * 0.5f;
    const float sideX = (ground.width + MEADOW_REACH) * 0.5f;
    lawn.Add(*endPiece, meadow, {0.0f, 0.0f, -endZ});
    lawn.Add(*endPiece, meadow, {0.0f, 0.0f, endZ});
    lawn.Add(*sidePiece, meadow, {-sideX, 0.0f, 0.0f});
    lawn.Add(*sidePiece, meadow, {sideX, 0.0f, 0.0f});
}

// Whatever lies on top comes first in the batch, so the depth test turns away the pixels it hides before
// they are shaded: the stones before the path, the path before the cross paths beneath its edges.
void AddPaths(MeshBatch& paths, const GardenViewSettings& settings) {
    const auto& path = settings.path;
    const float length = settings.ground.depth - 2.0f * settings.border.width;
    // Stepping stones along the path, so it reads as a path and not a stripe.
    const auto stone = engine::MeshFactory::Cylinder(path.width * 0.28f, 0.06f, 12);
    for (int stoneIndex = 0;; ++stoneIndex) {
        const float z = -length * 0.5f + STONE_SPACING * (0.5f + static_cast<float>(stoneIndex));
        if (z >= length * 0.5f) {
            break;
        }
        paths.Add(*stone, path.stoneColor, {0.0f, 0.03f, z});
    }
    paths.Add(*engine::MeshFactory::Plane(path.width, length), path.color, {0.0f, 2.0f * LIFT, 0.0f});
    // A cross path to every row of beds, from the main path's edge to the bed on either side.
    float lastZ = -1e9f;
    for (const glm::vec2& slot : settings.slots) {
        if (std::abs(slot.y - lastZ) < 1e-3f) {
            continue;
        }
        lastZ = slot.y;
        const float halfPath = path.width * 0.5f;
        const float reach = std::abs(slot.x) - halfPath;
        if (reach <= 0.0f) {
            continue;
        }
        const auto half = engine::MeshFactory::Plane(reach, path.width * 0.6f);
        const float x = halfPath + reach * 0.5f;
        paths.Add(*half, path.color, {-x, 1.5f * LIFT, slot.y});
        paths.Add(*half, path.color, {x, 1.5f * LIFT, slot.y});
    }
}

void AddHedge(MeshBatch& hedges, const GardenViewSettings& settings) {
    const auto& border = settings.border;
    const float halfWidth = settings.ground.width * 0.5f - border.width * 0.5f;
    const float halfDepth = settings.ground.depth * 0.5f - border.width * 0.5f;
    const float radius = border.width * 0.85f;
    const auto flowerMesh = engine::MeshFactory::IcoSphere(radius * 0.16f, 0);
    std::uint32_t seed = 7;
    int flower = 0;
    const auto bush = [&](float x, float z) {
        const auto mesh = engine::MeshFactory::LeafCluster(radius, 5, seed++, 1);
        hedges.Add(*mesh, border.color, {x, border.height * 0.4f, z},
                   {1.0f, border.height / (2.0f * radius) * 1.2f, 1.0f});
        // Two hedges in three carry a flower; the walk alternates sides, so both sides get them.
        if (!border.flowerColors.empty() && seed % 3 != 1) {
            const glm::vec4 color =
                border.flowerColors[static_cast<std::size_t>(flower++) % border.flowerColors.size()];
            hedges.Add(*flowerMesh, color, {x + radius * 0.3f, border.height * 0.85f, z - radius * 0.4f});
        }
    };
    for (int column = 0; - halfWidth + HEDGE_SPACING * static_cast<float>(column) <= halfWidth + 1e-3f;
         ++column) {
        const float x = -halfWidth + HEDGE_SPACING * static_cast<float>(column);
        bush(x, -halfDepth);
        bush(x, halfDepth);
    }
    for (int row = 1; - halfDepth + HEDGE_SPACING * static_cast<float>(row) < halfDepth - 1e-3f; ++row) {
        const float z = -halfDepth + HEDGE_SPACING * static_cast<float>(row);
        bush(-halfWidth, z);
        bush(halfWidth, z);
    }
}

} // namespace

GardenLook::Built GardenLook::Build(engine::Engine& engine, const GardenViewSettings& settings) {
    engine::GameObject& garden = engine.CreateObject("Garden");
    Built built;
    built.view = &garden.AddComponent<GardenView>();

    MeshBatch lawn;
    AddLawn(lawn, settings);
    built.view->ground = &BatchObject(engine, "Ground", garden.transform(), lawn).transform();
    MeshBatch paths;
    AddPaths(paths, settings);
    BatchObject(engine, "Paths", garden.transform(), paths);
    MeshBatch hedges;
    AddHedge(hedges, settings);
    BatchObject(engine, "Hedges", garden.transform(), hedges);

    // A soil bed with a stone rim on every slot, so an empty slot shows; the markers themselves are bare.
    MeshBatch beds;
    const auto rim = engine::MeshFactory::Cylinder(settings.slot.radius, 0.12f, 32);
    const auto soil = engine::MeshFactory::Cylinder(settings.slot.radius * 0.84f, 0.14f, 32);
    for (std::size_t i = 0; i < settings.slots.size(); ++i) {
        const glm::vec2& point = settings.slots[i];
        engine::GameObject& marker = engine.CreateObject("Slot" + std::to_string(i), &garden.transform());
        marker.transform().SetLocalPosition({point.x, 0.0f, point.y});
        built.bushPositions.push_back(&marker.transform());
        // The bed takes taps: an empty one leads to the shop's bushes.
        auto& tapArea = marker.AddComponent<engine::BoxCollider>();
        tapArea.SetSize({settings.slot.radius * 2.0f, BED_TAP_HEIGHT, settings.slot.radius * 2.0f});
        tapArea.SetCenter({0.0f, BED_TAP_HEIGHT * 0.5f, 0.0f});
        marker.AddComponent<EmptyBedView>().radius = settings.slot.radius;
        // The soil first: it hides the middle of the rim.
        beds.Add(*soil, settings.slot.soilColor, {point.x, 0.03f, point.y});
        beds.Add(*rim, settings.slot.rimColor, {point.x, 0.02f, point.y});
    }
    BatchObject(engine, "Beds", garden.transform(), beds);

    // The camera's box, in the garden's space, at the camera's height.
    const auto& camera = settings.camera;
    built.view->cameraBoundsCenter = {(camera.boundsMin.x + camera.boundsMax.x) * 0.5f, camera.height,
                                      (camera.boundsMin.y + camera.boundsMax.y) * 0.5f};
    built.view->cameraBoundsSize = {camera.boundsMax.x - camera.boundsMin.x, 1.0f,
                                    camera.boundsMax.y - camera.boundsMin.y};
    return built;
}

} // namespace ov::main
