#pragma once

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Engine;
} // namespace engine

namespace ov::main {

class CameraController;

// The camera and sunlight a bush is shown under, in the level, the bush viewer and the bush preview: a light
// sky behind the bush and a soft sun from above and behind the camera.
class BushStage {
public:
    static constexpr glm::vec4 SKY{0.93f, 0.97f, 0.92f, 1.0f};
    static constexpr float FIELD_OF_VIEW = 50.0f;
    static constexpr float SUN_INTENSITY = 0.65f;

    // Creates the main camera and the sun.
    static engine::Camera& CreateCameraAndSun(engine::Engine& engine);
    // Also an object with the CameraController that frames a bush.
    static CameraController& Create(engine::Engine& engine);
};

} // namespace ov::main
