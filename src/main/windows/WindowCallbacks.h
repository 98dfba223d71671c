#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include <functional>
#include <memory>
#include <utility>

namespace ov::main {

// A completion that turns the view's object inactive, skipped once the view is destroyed.
inline std::function<void()> DeactivateLater(engine::Component& view) {
    return ov::base::OwnerBound(view, [&view] { view.gameObject().SetActive(false); });
}

// Makes `onClick(view)` the button's only code listener; it does nothing once the view is gone. The
// template's own listeners (the click sound) stay.
template <typename View, typename F>
void ReplaceClickListeners(engine::Button& button, View& view, F onClick) {
    button.onClick.ReplaceListeners(view, [&view, onClick = std::move(onClick)] { onClick(view); });
}

} // namespace ov::main
