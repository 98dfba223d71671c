/*
 * Raises the drag threshold at start and puts the found value back on destruction.
 */
#include "main/level/touch/DragThresholdTweaker.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

namespace ov::main {

float DragThresholdTweaker::Tweak(float thresholdPixels, float dpi) {
    // With a threshold of 10, 400 dpi gives 25. At 100 dpi the result is 6.25, cut to 6, and the
    // larger 10 stays.
    const float scaled = std::trunc(dpi * thresholdPixels / 160.0f);
    return std::max(thresholdPixels, scaled);
}

void DragThresholdTweaker::Start() {
    auto* input = gameObject().engine().GetSystem<engine::InputSystem>();
    if (input == nullptr) {
        return;
    }
    engine::EventSystem& events = input->Events();
    _foundThreshold = events.PixelDragThreshold();
    events.SetPixelDragThreshold(Tweak(*_foundThreshold, events.ScreenDpi()));
}

void DragThresholdTweaker::OnDestroy() {
    auto* input = gameObject().engine().GetSystem<engine::InputSystem>();
    // Empty if Start never ran or found no input system; there is then nothing to restore.
    if (input != nullptr && _foundThreshold.has_value()) {
        input->Events().SetPixelDragThreshold(*_foundThreshold);
    }
}

} // namespace ov::main
