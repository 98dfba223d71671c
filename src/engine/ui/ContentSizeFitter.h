#pragma once

#include "engine/core/Component.h"

namespace engine {

enum class FitMode { UNCONSTRAINED, PREFERRED_SIZE };

// Resizes its rectangle to the preferred size of what it holds (its text, or its layout group's children),
// per axis. The UI system applies it every frame before the layout groups below it.
class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::UNCONSTRAINED;
    FitMode verticalFit = FitMode::UNCONSTRAINED;

    void ApplyFit();
};

} // namespace engine
