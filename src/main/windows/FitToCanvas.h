#pragma once

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

#include <optional>

namespace ov::main {

// Keeps a full-screen window's panel inside its canvas: where the canvas is too short for it (a landscape
// screen) the panel shrinks to the canvas's height and stands in the middle; where it fits it stays as laid
// out. Its lists scroll as before.
class FitToCanvas : public engine::Component {
public:
    // Left free above and below a shrunk panel, in canvas units.
    static constexpr float MARGIN = 24.0f;

    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();

private:
    std::optional<glm::vec2> _laidOutAt;
};

} // namespace ov::main
