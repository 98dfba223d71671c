#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include <functional>
#include <memory>
#include <utility>

namespace ov::main {

// A completion that turns the view's object inactive, skipped once the view is gone.
inline std::function<void()> DeactivateLater(engine::Component& view) {
    std::weak_ptr<engine::Component> self = view.weak_from_this();
    return [self] {
        if (const auto alive = self.lock(); alive != nullptr && !alive->IsDestroyed()) {
            alive->gameObject().SetActive(false);
        }
    };
}

// Makes `onClick(view)` the button's only code listener; it does nothing once the view is gone. The
// template's own listeners (the click sound) stay.
template <typename View, typename F>
void ReplaceClickListeners(engine::Button& button, View& view, F onClick) {
    std::weak_ptr<engine::Component> self = view.weak_from_this();
    button.onClick.ReplaceListeners([self, onClick = std::move(onClick)] {
        if (const auto alive = self.lock(); alive != nullptr && !alive->IsDestroyed()) {
            onClick(static_cast<View&>(*alive));
        }
    });
}

} // namespace ov::main
