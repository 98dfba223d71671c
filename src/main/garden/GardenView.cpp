/*
 * Resizes the ground and the camera's box together: a new size is stored first, then handed to the
 * confiner.
 */
#include "main/garden/GardenView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraConfiner.h"

namespace ov::main {

void GardenView::ApplyCameraBounds() {
    if (cameraConfiner != nullptr) {
        cameraConfiner->SetBoundingBox(cameraBoundsCenter, cameraBoundsSize, &gameObject());
    }
}

void GardenView::UpdateSize(float gridSizeX, float gridSizeZ) {
    if (ground != nullptr) {
        ground->SetLocalScale({gridSizeX, ground->LocalScale().y, gridSizeZ});
    }
    // Stored even without a confiner, so a later ApplyCameraBounds passes it on; the box keeps its
    // y.
    cameraBoundsSize = {gridSizeX, cameraBoundsSize.y, gridSizeZ};
    ApplyCameraBounds();
}

void GardenView::UpdateVisibility(bool isVisible) {
    gameObject().SetActive(isVisible);
}

} // namespace ov::main
