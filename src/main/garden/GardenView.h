#pragma once

#include "adapter/garden/IGardenView.h"
#include "main/i18n/I18nReaderView.h"

#include <glm/glm.hpp>

namespace engine {
class CameraConfiner;
class Transform;
} // namespace engine

namespace ov::main {

// The garden's ground and the box, in the garden's own space, that the camera stays in.
class GardenView : public I18nReaderView, public virtual adapter::IGardenView {
public:
    engine::Transform* ground = nullptr;
    engine::CameraConfiner* cameraConfiner = nullptr;
    glm::vec3 cameraBoundsCenter{0.0f};
    glm::vec3 cameraBoundsSize{0.0f};

    // The ground keeps its height scale, so its lighting stays right.
    void UpdateSize(float gridSizeX, float gridSizeZ) override;
    void UpdateVisibility(bool isVisible) override;

    // Hands the box to the camera's confiner.
    void ApplyCameraBounds();
    void OnEnable() override { ApplyCameraBounds(); }
};

} // namespace ov::main
