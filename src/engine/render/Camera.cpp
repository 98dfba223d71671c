/*
 * Picks the main camera and converts between world space and screen pixels, whose origin is the
 * top left with y down. ViewMatrix and ScreenToWorldPoint build the same right, up and forward
 * axes from the transform, so a change to one must be made in the other or the two conversions
 * stop being inverses. Depth is measured along the forward axis, not as straight-line distance to
 * the point.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {

Camera* Camera::Main() {
    if (!Engine::HasCurrent()) {
        return nullptr;
    }
    // Remembers the first active camera as a fallback while the search for a tagged one goes on;
    // null comes back when no camera is active.
    Camera* first = nullptr;
    for (Camera* camera : Engine::Current().FindObjectsOfType<Camera>()) {
        if (!camera->IsActiveAndEnabled()) {
            continue;
        }
        if (camera->gameObject().CompareTag(MAIN_CAMERA_TAG)) {
            return camera;
        }
        if (!first) {
            first = camera;
        }
    }
    return first;
}

ScreenInfo Camera::Screen() const {
    if (auto* system = gameObject().engine().GetSystem<RenderSystem>()) {
        return system->Screen();
    }
    return ScreenInfo{};
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    glm::vec3 forward = glm::normalize(t.Forward());
    glm::vec3 up = glm::normalize(t.Up());
    // This operand order gives +x for up +y and forward +z; swapping it would mirror the picture.
    glm::vec3 right = glm::normalize(glm::cross(up, forward));
    glm::vec3 eye = t.Position();
    // GL's eye space looks down -z; ours along +z, so the forward row is negated.
    glm::mat4 view(1.0f);
    // glm indexes the column first, so these three writes fill one row.
    view[0][0] = right.x;
    view[1][0] = right.y;
    view[2][0] = right.z;
    view[0][1] = up.x;
    view[1][1] = up.y;
    view[2][1] = up.z;
    view[0][2] = -forward.x;
    view[1][2] = -forward.y;
    view[2][2] = -forward.z;
    // Moves the camera to the origin. A point 5 units ahead gets eye z of -5, which
    // WorldToScreenPoint negates back to 5.
    view[3][0] = -glm::dot(right, eye);
    view[3][1] = -glm::dot(up, eye);
    view[3][2] = glm::dot(forward, eye);
    return view;
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
    // Any positive distance gives the same direction; the ray itself starts at the camera, not at
    // the near plane.
    glm::vec3 farPoint = ScreenToWorldPoint(screenPoint, 1.0f);
    Ray ray;
    ray.origin = transform().Position();
    ray.direction = glm::normalize(farPoint - ray.origin);
    return ray;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    ScreenInfo screen = Screen();
    glm::vec4 eye = ViewMatrix() * glm::vec4(worldPoint, 1.0f);
    glm::vec4 clip = ProjectionMatrix() * eye;
    float distance = -eye.z;
    // A point level with the camera has no projection, so the screen centre is returned instead of
    // dividing by zero. Points behind it do get coordinates, but mirrored and with a negative
    // distance, so callers must check the sign.
    if (clip.w == 0.0f) {
        return {static_cast<float>(screen.pixelWidth) * 0.5f, static_cast<float>(screen.pixelHeight) * 0.5f,
                distance};
    }
    glm::vec2 ndc{clip.x / clip.w, clip.y / clip.w};
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(screen.pixelWidth),
            (0.5f - ndc.y * 0.5f) * static_cast<float>(screen.pixelHeight), distance};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec2& screenPoint, float distance) const {
    ScreenInfo screen = Screen();
    // A screen of zero size maps to the centre of the view.
    float ndcX =
        screen.pixelWidth > 0 ? screenPoint.x / static_cast<float>(screen.pixelWidth) * 2.0f - 1.0f : 0.0f;
    float ndcY =
        screen.pixelHeight > 0 ? 1.0f - screenPoint.y / static_cast<float>(screen.pixelHeight) * 2.0f : 0.0f;
    // Half the view's height at distance 1. With a 60 degree field of view it is 0.577, so the top
    // centre pixel at distance 10 lies 5.77 above the view axis.
    float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    glm::vec3 local{ndcX * halfHeight * Aspect(), ndcY * halfHeight, 1.0f};
    const Transform& t = transform();
    glm::vec3 forward = glm::normalize(t.Forward());
    glm::vec3 up = glm::normalize(t.Up());
    glm::vec3 right = glm::normalize(glm::cross(up, forward));
    return t.Position() + (right * local.x + up * local.y + forward * local.z) * distance;
}

} // namespace engine
