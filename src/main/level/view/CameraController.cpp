/*
 * Places the bush and the camera so that the whole bush is in view. The context overload fetches a
 * live BushView and hands its local bounds and transform to the other one, which moves the object
 * first and then the cameras. The shift is added to the current position, so the object should
 * stand at the origin beforehand, and a repeated call shifts it again.
 */
#include "main/level/view/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "main/level/view/BushView.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace ov::main {

void CameraController::AdjustCameraOnTransform(std::shared_ptr<businesslogic::IContextData> bushContext) {
    if (bushContext == nullptr) {
        return;
    }
    std::shared_ptr<BushView> bush;
    if (!bushContext->TryGetData(bush) || bush->IsDestroyed()) {
        return;
    }
    AdjustCameraOnTransform(bush->GetBounds(), bush->transform());
}

void CameraController::AdjustCameraOnTransform(const engine::Bounds& bounds,
                                               engine::Transform& objectTransform) {
    if (mainCamera == nullptr) {
        return;
    }
    // Minus the middle of the box: min (-1, 0, -1) and max (1, 4, 1) give (0, -2, 0).
    const glm::vec3 offset = -(bounds.min + bounds.max) * 0.5f;
    // Along the object's own axes.
    objectTransform.SetPosition(objectTransform.Position() + objectTransform.Rotation() * offset);
    // With a field of view of 60 degrees and a ratio of 0.7 this is tan(42°), about 0.9, so a
    // diagonal of 4.9 puts the camera at z = -5.44. The scaled angle must stay between 0 and 90
    // degrees for the distance to be positive and finite.
    const float a = std::tan(mainCamera->fieldOfView * glm::pi<float>() / 180.0f * assemblyFitScreenRatio);
    const float diagonal = glm::length(bounds.max - bounds.min);
    const glm::vec3 cameraPosition{0.0f, 0.0f, -diagonal / a};
    mainCamera->transform().SetPosition(cameraPosition);
    for (const auto& weak : positionDependingCameras) {
        // Expired and destroyed objects stay in the list and are passed over.
        if (auto object = weak.lock(); object && !object->IsDestroyed()) {
            object->transform().SetPosition(cameraPosition);
        }
    }
}

} // namespace ov::main
