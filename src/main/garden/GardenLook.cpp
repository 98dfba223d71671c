#include "main/garden/GardenLook.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshFilter.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "main/garden/GardenView.h"

#include <cmath>
#include <memory>
#include <string>

namespace ov::main {

namespace {

constexpr float LAWN_STRIPES = 8.0f;
constexpr float LIFT = 0.01f;
constexpr float HEDGE_SPACING = 1.1f;
constexpr float STONE_SPACING = 1.6f;
constexpr float MEADOW_FACTOR = 5.0f;

engine::GameObject& MeshObject(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                               std::shared_ptr<engine::Mesh> mesh, const glm::vec4& color,
                               const glm::vec3& position) {
    engine::GameObject& object = engine.CreateObject(name, &parent);
    object.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    object.AddComponent<engine::MeshRenderer>().material.color = color;
    object.transform().SetLocalPosition(position);
    return object;
}

void BuildLawn(engine::Engine& engine, engine::Transform& garden, const GardenViewSettings& settings) {
    const auto& lawn = settings.ground;
    // Mown stripes across the lawn, one lighter band in two.
    const float stripe = lawn.depth / LAWN_STRIPES;
    const auto band = engine::MeshFactory::Plane(lawn.width, stripe);
    for (int i = 1; i < static_cast<int>(LAWN_STRIPES); i += 2) {
        const float z = -lawn.depth * 0.5f + stripe * (static_cast<float>(i) + 0.5f);
        MeshObject(engine, "Stripe", garden, band, lawn.stripeColor, {0.0f, LIFT, z});
    }
}

void BuildPaths(engine::Engine& engine, engine::Transform& garden, const GardenViewSettings& settings) {
    const auto& path = settings.path;
    const float length = settings.ground.depth - 2.0f * settings.border.width;
    MeshObject(engine, "Path", garden, engine::MeshFactory::Plane(path.width, length), path.color,
               {0.0f, 2.0f * LIFT, 0.0f});
    // Stepping stones along the path, so it reads as a path and not a stripe.
    const auto stone = engine::MeshFactory::Cylinder(path.width * 0.28f, 0.06f, 12);
    for (float z = -length * 0.5f + STONE_SPACING * 0.5f; z < length * 0.5f; z += STONE_SPACING) {
        MeshObject(engine, "Stone", garden, stone, path.stoneColor, {0.0f, 0.03f, z});
    }
    // A cross path to every row of beds.
    float lastZ = -1e9f;
    for (const glm::vec2& slot : settings.slots) {
        if (std::abs(slot.y - lastZ) < 1e-3f) {
            continue;
        }
        lastZ = slot.y;
        const float width = std::abs(slot.x) * 2.0f;
        MeshObject(engine, "CrossPath", garden, engine::MeshFactory::Plane(width, path.width * 0.6f),
                   path.color, {0.0f, 1.5f * LIFT, slot.y});
    }
}

void BuildHedge(engine::Engine& engine, engine::Transform& garden, const GardenViewSettings& settings) {
    const auto& border = settings.border;
    const float halfWidth = settings.ground.width * 0.5f - border.width * 0.5f;
    const float halfDepth = settings.ground.depth * 0.5f - border.width * 0.5f;
    const float radius = border.width * 0.6f;
    std::uint32_t seed = 7;
    int flower = 0;
    const auto bush = [&](float x, float z) {
        auto mesh = engine::MeshFactory::LeafCluster(radius, 5, seed++, 2);
        engine::GameObject& hedge =
            MeshObject(engine, "Hedge", garden, mesh, border.color, {x, border.height * 0.4f, z});
        hedge.transform().SetLocalScale({1.0f, border.height / (2.0f * radius) * 1.2f, 1.0f});
        // Two hedges in three carry a flower; the walk alternates sides, so both sides get them.
        if (!border.flowerColors.empty() && seed % 3 != 1) {
            const glm::vec4 color =
                border.flowerColors[static_cast<std::size_t>(flower++) % border.flowerColors.size()];
            MeshObject(engine, "Flower", garden, engine::MeshFactory::IcoSphere(radius * 0.22f, 1), color,
                       {x + radius * 0.3f, border.height * 0.85f, z - radius * 0.4f});
        }
    };
    for (float x = -halfWidth; x <= halfWidth + 1e-3f; x += HEDGE_SPACING) {
        bush(x, -halfDepth);
        bush(x, halfDepth);
    }
    for (float z = -halfDepth + HEDGE_SPACING; z < halfDepth - 1e-3f; z += HEDGE_SPACING) {
        bush(-halfWidth, z);
        bush(halfWidth, z);
    }
}

engine::Transform& BuildSlot(engine::Engine& engine, engine::Transform& garden,
                             const GardenViewSettings& settings, int id, const glm::vec2& point) {
    const auto& slot = settings.slot;
    engine::GameObject& marker = engine.CreateObject("Slot" + std::to_string(id), &garden);
    marker.transform().SetLocalPosition({point.x, 0.0f, point.y});
    MeshObject(engine, "Rim", marker.transform(), engine::MeshFactory::Cylinder(slot.radius, 0.12f, 32),
               slot.rimColor, {0.0f, 0.02f, 0.0f});
    MeshObject(engine, "Soil", marker.transform(),
               engine::MeshFactory::Cylinder(slot.radius * 0.84f, 0.14f, 32), slot.soilColor,
               {0.0f, 0.03f, 0.0f});
    return marker.transform();
}

} // namespace

GardenLook::Built GardenLook::Build(engine::Engine& engine, const GardenViewSettings& settings) {
    engine::GameObject& garden = engine.CreateObject("Garden");
    Built built;
    built.view = &garden.AddComponent<GardenView>();

    // The meadow around the garden reaches past the camera's view at every edge of its box.
    MeshObject(engine, "Meadow", garden.transform(),
               engine::MeshFactory::Plane(settings.ground.width * MEADOW_FACTOR, settings.ground.depth * MEADOW_FACTOR),
               settings.ground.stripeColor * glm::vec4(0.9f, 0.95f, 0.9f, 1.0f), {0.0f, -LIFT, 0.0f});
    engine::GameObject& ground =
        MeshObject(engine, "Ground", garden.transform(),
                   engine::MeshFactory::Plane(settings.ground.width, settings.ground.depth),
                   settings.ground.color, glm::vec3(0.0f));
    built.view->ground = &ground.transform();
    BuildLawn(engine, garden.transform(), settings);
    BuildPaths(engine, garden.transform(), settings);
    BuildHedge(engine, garden.transform(), settings);
    for (std::size_t i = 0; i < settings.slots.size(); ++i) {
        built.bushPositions.push_back(
            &BuildSlot(engine, garden.transform(), settings, static_cast<int>(i), settings.slots[i]));
    }
    // The camera's box, in the garden's space, at the camera's height.
    const auto& camera = settings.camera;
    built.view->cameraBoundsCenter = {(camera.boundsMin.x + camera.boundsMax.x) * 0.5f, camera.height,
                                      (camera.boundsMin.y + camera.boundsMax.y) * 0.5f};
    built.view->cameraBoundsSize = {camera.boundsMax.x - camera.boundsMin.x, 1.0f,
                                    camera.boundsMax.y - camera.boundsMin.y};
    return built;
}

} // namespace ov::main
