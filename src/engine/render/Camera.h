#pragma once

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/render/ScreenInfo.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

// A perspective camera looking along its transform's forward (+z) with its up (+y); screen right is the
// camera's +x, as in the mainstream engines our content is authored for. Screen points are drawable pixels,
// origin top-left, y down; the aspect comes from the screen the render system publishes.
class Camera : public Component {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    glm::vec4 backgroundColor{0.93f, 0.96f, 0.98f, 1.0f};
    // Cameras draw in increasing depth; a later one draws over an earlier one.
    float depth = 0.0f;
    // Layers of objects this camera draws (bit n for layer n).
    std::uint32_t cullingMask = 0xFFFFFFFFu;

    // The first enabled camera tagged "MainCamera", else the first enabled camera; nullptr if none.
    static Camera* Main();

    ScreenInfo Screen() const;
    float Aspect() const { return Screen().Aspect(); }

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // A ray from the camera's position through the screen point, direction normalised.
    Ray ScreenPointToRay(const glm::vec2& screenPoint) const;
    // x, y: screen pixels; z: distance in front of the camera along its forward (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
    // The world point at the screen point, `distance` in front of the camera along its forward.
    glm::vec3 ScreenToWorldPoint(const glm::vec2& screenPoint, float distance) const;
};

} // namespace engine
