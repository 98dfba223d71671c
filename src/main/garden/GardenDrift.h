#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace ov::main {

// Butterflies that drift over the part of the garden in view, so the garden is never still: each follows
// its own slow looping path around the point the camera looks at and beats its wings.
class GardenDrift : public engine::Component {
public:
    static constexpr int BUTTERFLIES = 3;
    // How high over the ground they fly, in garden units (a bush is about two high).
    static constexpr float FLIGHT_HEIGHT = 2.6f;

    engine::Camera* camera = nullptr;

    // Builds the butterflies under this object.
    void Awake() override;
    void LateUpdate() override;

    // Where the camera's gaze meets the flight height; the camera's own spot when it looks level.
    static glm::vec3 GazePoint(const glm::vec3& cameraPosition, const glm::vec3& forward, float height);

private:
    struct Butterfly {
        engine::Transform* body = nullptr;
        engine::Transform* leftWing = nullptr;
        engine::Transform* rightWing = nullptr;
    };
    std::vector<Butterfly> _butterflies;
};

} // namespace ov::main
