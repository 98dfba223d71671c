#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

class GameObject;
class Transform;

// Keeps its object (a camera) inside a bounding box, as a virtual camera's confiner does: each frame, after
// the camera has moved, its position is put at the point of the box closest to it, and the confiner
// remembers whether that displaced the camera, so a pan can stop at the bounds instead of pushing on. The box
// is a centre and a size in the local space of an object (rotated and scaled with it, like a box collider)
// or in world space. A CameraFollow on the same object runs the confinement right after its own move;
// without one the confiner runs it in its own LateUpdate.
class CameraConfiner : public Component {
public:
    // Distances below this do not count as a displacement.
    static constexpr float DISPLACEMENT_EPSILON = 1e-4f;

    // `space` null: the box is in world space. The space object is held weakly; once it is destroyed there
    // is no box.
    void SetBoundingBox(const glm::vec3& center, const glm::vec3& size, GameObject* space = nullptr);
    void ClearBoundingBox();
    bool HasBoundingBox() const;

    // The point of the box closest to `point`: the point itself inside the box, and the point when there is
    // no box.
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    // Moves the object into the box and records whether it moved.
    void Confine();
    bool CameraWasDisplaced() const { return _displaced; }
    // Where the last confinement moved the camera (zero when it did not).
    glm::vec3 LastDisplacement() const { return _displacement; }

    void LateUpdate() override;

private:
    const Transform* Space() const;

    bool _hasBox = false;
    bool _hasSpace = false;
    std::weak_ptr<GameObject> _space;
    glm::vec3 _center{0.0f};
    glm::vec3 _size{0.0f};
    bool _displaced = false;
    glm::vec3 _displacement{0.0f};
};

} // namespace engine
