#pragma once

#include "businesslogic/context/IContextData.h"
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace ov::main {

// Frames the assembled bush: centres its bounds at the origin and moves the camera back along -z until
// the bounds' diagonal fits the given share of the field of view. The camera keeps looking along +z.
class CameraController : public engine::Component {
public:
    engine::Camera* mainCamera = nullptr;
    // Objects that must stand where the main camera stands.
    std::vector<std::weak_ptr<engine::GameObject>> positionDependingCameras;
    float assemblyFitScreenRatio = 0.7f;

    // The level context's bush; nothing happens when it holds no bush view.
    void AdjustCameraOnTransform(std::shared_ptr<businesslogic::IContextData> bushContext);
    void AdjustCameraOnTransform(const engine::Bounds& bounds, engine::Transform& objectTransform);
};

} // namespace ov::main
