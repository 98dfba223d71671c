#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Text;
} // namespace engine

namespace ov::app {

class DemoSphere;

// The renderer test's cluster of spheres (its children). A finger that did not start on the UI turns it by
// its per-frame deltas, the way the level turns its bush: a drag to the right spins it about the world's
// vertical axis, a drag up tilts it about the world's x axis. Pops play a synthesised sound; the regrow
// button is only interactable while something is popped, so it never offers what it cannot do.
class DemoCluster : public engine::Component {
public:
    // Degrees per pixel of the 1080-wide reference screen, so a drag turns alike at any window size.
    static constexpr float DEGREES_PER_REFERENCE_PIXEL = 0.2f;
    // The regrow button's face: warm while it can regrow, a pale grey while nothing is popped (a tint
    // could only darken the warm face, which would look pressed rather than unavailable).
    static constexpr glm::vec4 BUTTON_READY_COLOR{1.0f, 0.80f, 0.42f, 1.0f};
    static constexpr glm::vec4 BUTTON_IDLE_COLOR{0.90f, 0.88f, 0.87f, 1.0f};

    void SetControls(engine::Button* regrowButton, engine::Text* status);

    void Pop(DemoSphere& sphere);
    // Regrows every popped sphere; returns how many.
    int RegrowAll();
    // Turns about the cluster's own position by world-axis angles in degrees.
    void Turn(float yawDegrees, float pitchDegrees);

    std::vector<DemoSphere*> Spheres() const;
    int PoppedCount() const;
    float Yaw() const { return _yaw; }
    float Pitch() const { return _pitch; }
    // Spheres, UI rectangles and counters as the "state" script command prints them (screen pixels).
    nlohmann::ordered_json Describe() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void RefreshControls();

    std::shared_ptr<const engine::AudioClip> _popClip;
    std::shared_ptr<engine::AudioSource> _popSource;
    std::weak_ptr<engine::Component> _regrowButton;
    std::weak_ptr<engine::Component> _status;
    float _yaw = 0.0f;
    float _pitch = 0.0f;
    int _pops = 0;
    int _regrows = 0;
};

} // namespace ov::app
