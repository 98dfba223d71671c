/*
 * Decides which berry a tap means when the finger lands beside it. While enabled, the component
 * listens for taps that missed and offers the nearest visible berry as the taker; TapTarget
 * answers the same question for a given point, trying the collider ray first. Both end in Nearest,
 * which filters the berries through IsDrawn and compares their distances in pixels using Project.
 * The berry source has to be set before anything can be found.
 */
#include "main/level/touch/BerryTouchTolerance.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/MeshFilter.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "main/level/view/BerryView.h"

#include <algorithm>
#include <array>

namespace ov::main {

namespace {

// Climbs from the hit object through its parents, so a collider on a child still leads to its
// berry. A null object gives null.
BerryView* BerryOf(engine::GameObject* object) {
    for (engine::Transform* t = object ? &object->transform() : nullptr; t != nullptr; t = t->Parent()) {
        if (auto* berry = t->gameObject().GetComponent<BerryView>()) {
            return berry;
        }
    }
    return nullptr;
}

// The world radius of the shown look: the largest half-extent of its mesh, scaled as it is drawn.
float LookRadius(BerryView& berry) {
    // Without a look, a mesh or any extent the radius is 0, and the berry is then treated as a
    // single point.
    engine::GameObject* look = berry.ShownLook();
    const auto* filter = look == nullptr ? nullptr : look->GetComponent<engine::MeshFilter>();
    if (filter == nullptr || filter->mesh == nullptr) {
        return 0.0f;
    }
    const engine::Bounds bounds = filter->mesh->LocalBounds();
    if (bounds.IsEmpty()) {
        return 0.0f;
    }
    // Half-extents of (0.5, 0.4, 0.5) at a scale of 2 become (1.0, 0.8, 1.0), so the radius is
    // 1.0.
    const glm::vec3 extents = bounds.Extents() * look->transform().LossyScale();
    return std::max({extents.x, extents.y, extents.z});
}

// The most foliage any part of the shown look shows through.
float DepthPull(BerryView& berry) {
    engine::GameObject* look = berry.ShownLook();
    float pull = 0.0f;
    if (look != nullptr) {
        for (const auto* renderer : look->GetComponentsInChildren<engine::MeshRenderer>()) {
            pull = std::max(pull, renderer->material.depthPull);
        }
    }
    return pull;
}

} // namespace

BerryTouchTolerance::OnScreen BerryTouchTolerance::Project(const engine::Camera& camera, BerryView& berry) {
    const glm::vec3 centre = berry.DrawnCentre();
    const glm::vec3 point = camera.WorldToScreenPoint(centre);
    // A point one world radius to the camera's right is projected too, and its pixel distance from
    // the centre is the radius on screen. With the centre at (400, 300) and the rim at (430, 300)
    // the radius is 30.
    const glm::vec3 rim = camera.WorldToScreenPoint(centre + camera.transform().Right() * LookRadius(berry));
    return {{point.x, point.y}, glm::length(glm::vec2(rim.x, rim.y) - glm::vec2(point.x, point.y)), point.z};
}

bool BerryTouchTolerance::IsDrawn(engine::Engine& engine, const engine::Camera& camera, BerryView& berry) {
    if (berry.ShownLook() == nullptr) {
        return false;
    }
    const OnScreen screen = Project(camera, berry);
    const engine::ScreenInfo info = camera.Screen();
    // Only the centre is tested: a berry whose centre has left the screen does not count, even if
    // its rim still shows. A depth of zero or less means it is not in front of the camera.
    if (screen.depth <= 0.0f || screen.centre.x < 0.0f || screen.centre.y < 0.0f ||
        screen.centre.x > static_cast<float>(info.pixelWidth) ||
        screen.centre.y > static_cast<float>(info.pixelHeight)) {
        return false;
    }
    auto* physics = engine.GetSystem<engine::PhysicsSystem>();
    // Without physics nothing can be found in the way, so being on screen is enough.
    if (physics == nullptr) {
        return true;
    }
    // The middle and four points towards the rim: the look is drawn if the ray to one of them meets no
    // solid collider (foliage) before it, less what the look shows through.
    const glm::vec3 eye = camera.transform().Position();
    const glm::vec3 centre = berry.DrawnCentre();
    // Staying at 0.7 of the radius keeps the outer samples within the look instead of on its very
    // edge.
    const float reach = LookRadius(berry) * 0.7f;
    const glm::vec3 right = camera.transform().Right() * reach;
    const glm::vec3 up = camera.transform().Up() * reach;
    const float pull = DepthPull(berry);
    const std::array<glm::vec3, 5> samples{centre, centre + right, centre - right, centre + up, centre - up};
    for (const glm::vec3& sample : samples) {
        const glm::vec3 toward = sample - eye;
        const float distance = glm::length(toward);
        // A sample at the eye itself has no direction, and dividing by its zero distance would
        // spoil the ray.
        if (distance <= 0.0f) {
            continue;
        }
        // The ray ends at the sample, so colliders behind it do not matter. Ignoring triggers
        // keeps the berries' own trigger colliders from hiding them.
        const auto hit = physics->Raycast(eye, toward / distance, distance, engine::PhysicsSystem::ALL_LAYERS,
                                          engine::QueryTriggerInteraction::IGNORE);
        // With the sample 5 away and a pull of 0.3, a hit at 4.8 still counts as visible, while
        // one at 4.5 blocks this sample. One clear sample is enough.
        if (!hit.has_value() || hit->distance >= distance - pull) {
            return true;
        }
    }
    return false;
}

float BerryTouchTolerance::RadiusPixels() const {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the default screen values are used. At a density of 2 and one pixel
    // per point the radius is 48 pixels.
    const engine::ScreenInfo info = camera != nullptr ? camera->Screen() : engine::ScreenInfo{};
    return RADIUS_POINTS * info.Density() * info.PixelsPerPoint();
}

BerryView* BerryTouchTolerance::Nearest(const engine::Camera& camera, const glm::vec2& screenPoint) const {
    if (!_berries) {
        return nullptr;
    }
    const float radius = RadiusPixels();
    BerryView* nearest = nullptr;
    float nearestGap = 0.0f;
    for (BerryView* berry : _berries()) {
        // The order matters: the pointer is checked before it is used, and IsDrawn comes last
        // because it may cast five rays per berry.
        if (berry == nullptr || berry->IsDestroyed() || berry->State() == nullptr ||
            !IsDrawn(gameObject().engine(), camera, *berry)) {
            continue;
        }
        const OnScreen screen = Project(camera, *berry);
        // The gap runs from the drawn edge, and a tap inside the disc has a gap of 0. A tap 50
        // pixels from the centre of a berry of radius 30 has a gap of 20. On equal gaps the berry
        // listed first wins.
        const float gap = std::max(0.0f, glm::length(screenPoint - screen.centre) - screen.radius);
        if (gap <= radius && (nearest == nullptr || gap < nearestGap)) {
            nearest = berry;
            nearestGap = gap;
        }
    }
    return nearest;
}

BerryView* BerryTouchTolerance::TapTarget(const glm::vec2& screenPoint) const {
    engine::Engine& engine = gameObject().engine();
    auto* input = engine.GetSystem<engine::InputSystem>();
    auto* physics = engine.GetSystem<engine::PhysicsSystem>();
    const engine::Camera* camera = engine::Camera::Main();
    // A point over the user interface belongs to the interface, so no berry behind it is picked.
    if (input == nullptr || camera == nullptr || input->Events().IsPointOverUI(screenPoint)) {
        return nullptr;
    }
    if (physics != nullptr) {
        const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
        // The mask keeps just the layers that the camera draws and the event system also accepts.
        const auto hit = physics->Raycast(ray.origin, ray.direction, camera->farClipPlane,
                                          camera->cullingMask & input->Events().eventMask);
        if (hit.has_value()) {
            // A first hit on something other than a berry does not end the search; it goes on to
            // the nearest drawn berry.
            if (BerryView* berry = BerryOf(&hit->gameObject())) {
                return berry;
            }
        }
    }
    return Nearest(*camera, screenPoint);
}

void BerryTouchTolerance::OnEnable() {
    auto* input = gameObject().engine().GetSystem<engine::InputSystem>();
    if (input == nullptr) {
        return;
    }
    _tapMissed =
        input->Events().OnTapMissed().Connect([this](const glm::vec2& point, engine::GameObject*& taker) {
            const engine::Camera* camera = engine::Camera::Main();
            // The taker is shared with the signal's other listeners, so one already chosen is left
            // alone.
            if (taker != nullptr || camera == nullptr) {
                return;
            }
            if (BerryView* berry = Nearest(*camera, point)) {
                // Writing the berry's object here is how the choice gets back to the event system.
                taker = &berry->gameObject();
            }
        });
}

void BerryTouchTolerance::OnDisable() {
    // The listener captures this component, so it must be cut off before the component goes away.
    _tapMissed.Disconnect();
}

} // namespace ov::main
