/*
 * Sets up what a bush needs to be seen outside a level: a tagged main camera, a sun and, through
 * Create, a controller that frames the view with that camera. The controller keeps a plain pointer
 * to the camera, so the camera must outlive it.
 */
#include "main/level/viewer/BushStage.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "main/level/view/CameraController.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace ov::main {

namespace {

// The object's +z turned onto direction: the light shines along its +z.
glm::quat FacingAlong(const glm::vec3& direction) {
    const glm::vec3 from{0.0f, 0.0f, 1.0f};
    const glm::vec3 to = glm::normalize(direction);
    // The angle comes from the dot product, clamped because rounding could push it past 1 and make
    // acos return NaN. The direction must not be zero or parallel to z, where the cross product
    // gives no axis. The sun's direction has a normalized z of about 0.55, a turn of about 56
    // degrees.
    return glm::angleAxis(std::acos(glm::clamp(glm::dot(from, to), -1.0f, 1.0f)),
                          glm::normalize(glm::cross(from, to)));
}

} // namespace

engine::Camera& BushStage::CreateCameraAndSun(engine::Engine& engine) {
    engine::GameObject& cameraObject = engine.CreateObject("MainCamera");
    cameraObject.SetTag(engine::Camera::MAIN_CAMERA_TAG);
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.backgroundColor = SKY;

    engine::GameObject& sun = engine.CreateObject("Sun");
    sun.transform().SetRotation(FacingAlong({0.45f, -0.7f, 0.55f}));
    sun.AddComponent<engine::DirectionalLight>().intensity = SUN_INTENSITY;
    return camera;
}

CameraController& BushStage::Create(engine::Engine& engine) {
    engine::Camera& camera = CreateCameraAndSun(engine);
    auto& framing = engine.CreateObject("Framing").AddComponent<CameraController>();
    framing.mainCamera = &camera;
    return framing;
}

} // namespace ov::main
