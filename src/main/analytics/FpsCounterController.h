#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace ov::main {

// Keeps the frame-rate overlay out of the player's sight: its text is hidden when the object starts.
class FpsCounterController : public engine::Component {
public:
    engine::Text* fpsText = nullptr;

    void Start() override;
};

} // namespace ov::main
