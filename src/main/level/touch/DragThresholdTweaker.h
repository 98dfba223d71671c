#pragma once

#include "engine/core/Component.h"

#include <optional>

namespace ov::main {

// Scales the engine's drag threshold by the screen density once, when its object starts, so a finger on a
// dense screen must move as far (in millimetres) as on a 160 dpi one before a tap becomes a drag.
class DragThresholdTweaker : public engine::Component {
public:
    // The larger of the threshold and its dpi-scaled value; a dpi of 0 leaves it as it is.
    static float Tweak(float thresholdPixels, float dpi);

    void Start() override;
    // The engine's event system outlives the scene, so the next scene's tweaker scales the threshold this
    // one found, not the one it set.
    void OnDestroy() override;

private:
    std::optional<float> _foundThreshold;
};

} // namespace ov::main
