/*
 * Listens to finger updates while enabled, converts each movement from pixels to screen widths per
 * second and raises OnDelta. Fingers that are filtered out or have not moved raise nothing.
 */
#include "main/level/touch/FingerUpdate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

namespace ov::main {

glm::vec2 FingerUpdate::ToDelta(const glm::vec2& screenDeltaPixels, float screenWidthPixels,
                                double unscaledDeltaSeconds) {
    if (screenWidthPixels <= 0.0f || unscaledDeltaSeconds <= 0.0) {
        return glm::vec2(0.0f);
    }
    const auto perSecond = static_cast<float>(1.0 / unscaledDeltaSeconds);
    // Both axes are divided by the width, so equal pixel distances count equally. Moving 108
    // pixels right and 54 down on a 1080-pixel-wide screen in 1/60 s gives (6, -3).
    return glm::vec2(screenDeltaPixels.x, -screenDeltaPixels.y) / screenWidthPixels * perSecond;
}

void FingerUpdate::OnEnable() {
    auto* input = gameObject().engine().GetSystem<engine::InputSystem>();
    // An id of 0 means not subscribed; the check prevents a second listener, which would report
    // every movement twice.
    if (input == nullptr || _listener != 0) {
        return;
    }
    _listener = input->Fingers().OnFingerUpdate.AddListener(
        *this, [this](const engine::Finger& finger) { HandleFinger(finger); });
}

void FingerUpdate::OnDisable() {
    if (auto* input = gameObject().engine().GetSystem<engine::InputSystem>(); input && _listener != 0) {
        input->Fingers().OnFingerUpdate.RemoveListener(_listener);
    }
    // Reset even without an input system, so the next OnEnable can subscribe again.
    _listener = 0;
}

void FingerUpdate::HandleFinger(const engine::Finger& finger) {
    if (ignoreStartedOverGui && finger.startedOverGui) {
        return;
    }
    const glm::vec2 pixels = finger.ScreenDelta();
    if (pixels == glm::vec2(0.0f)) {
        return;
    }
    engine::Engine& engine = gameObject().engine();
    const auto* render = engine.GetSystem<engine::RenderSystem>();
    // Without a render system the default screen width stands in, so deltas keep a usable scale.
    const float width = render != nullptr ? static_cast<float>(render->Screen().pixelWidth)
                                          : static_cast<float>(engine::ScreenInfo{}.pixelWidth);
    const glm::vec2 delta = ToDelta(pixels, width, engine.time().UnscaledDeltaTime());
    // A movement in a frame without duration converts to zero and is not reported.
    if (delta != glm::vec2(0.0f)) {
        OnDelta.Invoke(delta);
    }
}

} // namespace ov::main
