#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"

#include <functional>
#include <memory>
#include <utility>

namespace ov::main {

// A completion that turns the view's object inactive, skipped once the view is destroyed.
inline std::function<void()> DeactivateLater(engine::Component& view) {
    return ov::base::OwnerBound(view, [&view] { view.gameObject().SetActive(false); });
}

// A window closed by a tap keeps that touch, and any press in the next fifth of a second, from reaching
// what opens under it: a quick double tap on a notice would otherwise skip the speech that follows it.
inline void HoldTapsAfterClosingTap(engine::Component& window) {
    constexpr double CLOSING_TAP_HOLD_SECONDS = 0.2;
    if (auto* input = window.gameObject().engine().GetSystem<engine::InputSystem>()) {
        input->Events().HoldTapsAfterThisOne(CLOSING_TAP_HOLD_SECONDS);
    }
}

// Makes `onClick(view)` the button's only code listener; it does nothing once the view is gone. The
// template's own listeners (the click sound) stay.
template <typename View, typename F>
void ReplaceClickListeners(engine::Button& button, View& view, F onClick) {
    button.onClick.ReplaceListeners(view, [&view, onClick = std::move(onClick)] { onClick(view); });
}

} // namespace ov::main
