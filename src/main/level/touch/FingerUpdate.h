#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

#include <glm/glm.hpp>

namespace engine {
struct Finger;
}

namespace ov::main {

// The touch library's finger-update component: reports every moving finger's delta once a frame.
// The delta's unit is screen widths per second of real time, y up: a drag across the whole screen adds up to
// 1 × the frames per second, whatever the screen's pixel size or the frame rate, so a consumer that scales it
// by the frame time turns by the same amount at any frame rate.
class FingerUpdate : public engine::Component {
public:
    // Fingers that touched down on the user interface do not turn the bush.
    bool ignoreStartedOverGui = true;

    // Raised with the delta of one moving finger.
    engine::UiEvent<const glm::vec2&> OnDelta;

    // The delta of a finger that moved screenDeltaPixels (y down) in the last frame; zero for a frame
    // without duration or a screen without width.
    static glm::vec2 ToDelta(const glm::vec2& screenDeltaPixels, float screenWidthPixels,
                             double unscaledDeltaSeconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleFinger(const engine::Finger& finger);

    engine::UiEvent<const engine::Finger&>::ListenerId _listener = 0;
};

} // namespace ov::main
