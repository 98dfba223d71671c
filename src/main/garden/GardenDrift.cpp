#include "main/garden/GardenDrift.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace ov::main {

namespace {

// Soft yellow, pink and lilac: bright against the grass and unlike any berry.
constexpr glm::vec4 WING_COLORS[] = {
    {1.0f, 0.88f, 0.35f, 1.0f}, {1.0f, 0.62f, 0.78f, 1.0f}, {0.78f, 0.66f, 1.0f, 1.0f}};
constexpr glm::vec3 WING_SIZE{0.36f, 0.04f, 0.3f};
constexpr float FLAP_SPEED = 14.0f;   // radians a second
constexpr float FLAP_DEGREES = 50.0f; // each wing beats up and down by this much
// Each path's reach around the gaze point, in garden units, and its speeds.
constexpr float REACH_X = 2.6f;
constexpr float REACH_Z = 2.2f;
constexpr float DRIFT_SPEED = 0.35f;

} // namespace

glm::vec3 GardenDrift::GazePoint(const glm::vec3& cameraPosition, const glm::vec3& forward, float height) {
    if (forward.y > -1e-3f) {
        return {cameraPosition.x, height, cameraPosition.z};
    }
    const float along = (height - cameraPosition.y) / forward.y;
    return cameraPosition + forward * along;
}

void GardenDrift::Awake() {
    engine::Engine& engine = gameObject().engine();
    // A wing is a flattened ball: round edges read as a wing, not a card.
    const auto wingMesh = engine::MeshFactory::IcoSphere(0.5f, 1);
    for (int i = 0; i < BUTTERFLIES; ++i) {
        engine::GameObject& body = engine.CreateObject("Butterfly", &transform());
        Butterfly butterfly;
        butterfly.body = &body.transform();
        for (const float side : {-1.0f, 1.0f}) {
            // A hinge at the body; the wing reaches out from it to one side.
            engine::GameObject& hinge =
                engine.CreateObject(side < 0.0f ? "LeftWing" : "RightWing", &body.transform());
            engine::GameObject& wing = engine.CreateObject("Wing", &hinge.transform());
            wing.transform().SetLocalPosition({side * WING_SIZE.x * 0.5f, 0.0f, 0.0f});
            wing.transform().SetLocalScale(WING_SIZE);
            wing.AddComponent<engine::MeshFilter>().mesh = wingMesh;
            auto& renderer = wing.AddComponent<engine::MeshRenderer>();
            renderer.material.color = WING_COLORS[i % std::size(WING_COLORS)];
            renderer.material.litPerVertex = true;
            (side < 0.0f ? butterfly.leftWing : butterfly.rightWing) = &hinge.transform();
        }
        _butterflies.push_back(butterfly);
    }
}

void GardenDrift::LateUpdate() {
    if (camera == nullptr) {
        return;
    }
    const engine::Transform& eye = camera->transform();
    const glm::vec3 centre = GazePoint(eye.Position(), eye.Forward(), FLIGHT_HEIGHT);
    const auto t = static_cast<float>(gameObject().engine().time().TimeSeconds());
    for (std::size_t i = 0; i < _butterflies.size(); ++i) {
        const Butterfly& butterfly = _butterflies[i];
        const float k = static_cast<float>(i);
        const float phase = 2.1f * k;
        // A slow figure of eight of its own, a little up and down.
        const float u = t * DRIFT_SPEED * (1.0f + 0.23f * k) + phase;
        const glm::vec3 at = centre + glm::vec3{REACH_X * std::sin(u), 0.4f * std::sin(u * 2.7f + k),
                                                REACH_Z * std::sin(u * 2.0f + 0.7f * k)};
        // Heading along the path: the derivative of the figure of eight.
        const glm::vec2 heading{REACH_X * std::cos(u), 2.0f * REACH_Z * std::cos(u * 2.0f + 0.7f * k)};
        butterfly.body->SetPosition(at);
        butterfly.body->SetRotation(
            glm::angleAxis(std::atan2(heading.x, heading.y), glm::vec3(0.0f, 1.0f, 0.0f)));
        const float flap = glm::radians(FLAP_DEGREES) * std::sin(t * FLAP_SPEED + phase);
        butterfly.leftWing->SetLocalRotation(glm::angleAxis(-flap, glm::vec3(0.0f, 0.0f, 1.0f)));
        butterfly.rightWing->SetLocalRotation(glm::angleAxis(flap, glm::vec3(0.0f, 0.0f, 1.0f)));
    }
}

} // namespace ov::main
