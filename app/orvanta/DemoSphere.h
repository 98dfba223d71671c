#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

namespace engine {
class Tween;
} // namespace engine

namespace ov::app {

// One sphere of the renderer test cluster. A tap (a click through its collider) asks the cluster on its
// parent to pop it; popping bursts particles in its colour and shrinks it away, regrowing scales it back in.
class DemoSphere : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr double POP_SECONDS = 0.18;
    static constexpr double REGROW_SECONDS = 0.45;

    glm::vec4 color{1.0f};
    float radius = 1.0f;

    bool IsPopped() const { return _popped; }

    // Turns the collider off at once, so a second tap goes to whatever is behind.
    void Pop(std::uint32_t burstSeed);
    void Regrow();

    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void SpawnBurst(std::uint32_t seed) const;

    bool _popped = false;
    std::shared_ptr<engine::Tween> _popTween;
};

} // namespace ov::app
