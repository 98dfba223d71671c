#pragma once

#include "base/event/Connection.h"
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class Engine;
class GameObject;
} // namespace engine

namespace ov::main {

class BerryView;

// A finger is wider than a berry: a tap that meets no berry's collider picks the berry drawn nearest to it
// (one with a state, inside the view and not wholly hidden by foliage) within a small radius in screen
// points, scaled by the screen density. A tap on a collider goes to that berry as before.
class BerryTouchTolerance : public engine::Component {
public:
    // About half a fingertip on a 160 dpi screen, measured from the berry's drawn edge.
    static constexpr float RADIUS_POINTS = 24.0f;

    // The berries on the bush now; the level hands its active berries' views.
    using BerrySource = std::function<std::vector<BerryView*>()>;
    void SetBerries(BerrySource berries) { _berries = std::move(berries); }

    // How a berry lies on screen: its drawn centre and radius in pixels and its depth before the camera.
    struct OnScreen {
        glm::vec2 centre{0.0f};
        float radius = 0.0f;
        float depth = 0.0f;
    };
    static OnScreen Project(const engine::Camera& camera, BerryView& berry);
    // Whether some of the berry's look reaches the screen: inside the view, and not behind foliage thicker
    // than what its look shows through.
    static bool IsDrawn(engine::Engine& engine, const engine::Camera& camera, BerryView& berry);

    // The berry a tap at that screen point picks (nullptr for none): the one whose collider the finger's
    // ray meets first, else the nearest drawn berry with a state within the radius.
    BerryView* TapTarget(const glm::vec2& screenPoint) const;
    float RadiusPixels() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    BerryView* Nearest(const engine::Camera& camera, const glm::vec2& screenPoint) const;

    BerrySource _berries;
    ov::base::Connection _tapMissed;
};

} // namespace ov::main
