#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::ApplyFit() {
    if (horizontalFit == FitMode::UNCONSTRAINED && verticalFit == FitMode::UNCONSTRAINED) {
        return;
    }
    RectTransform& rect = RectTransform::Of(gameObject());
    if (horizontalFit == FitMode::PREFERRED_SIZE) {
        // Measured without a width limit, so a text grows to its widest line.
        rect.SetSize(0, PreferredSizeOf(rect, 0.0f).x);
    }
    if (verticalFit == FitMode::PREFERRED_SIZE) {
        rect.SetSize(1, PreferredSizeOf(rect, rect.Size().x).y);
    }
}

} // namespace engine
