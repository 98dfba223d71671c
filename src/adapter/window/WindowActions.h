#pragma once

#include "adapter/window/IMetaViewFactory.h"
#include "adapter/window/IWarningView.h"
#include "common/event/Delegate.h"

#include <memory>
#include <string>

namespace ov::adapter {

// A window's own Hide, held weakly: the window keeps the action, so a strong hold would keep it alive.
template <typename TView> common::Action<> HideOf(const std::shared_ptr<TView>& view) {
    return common::Action<>::From([weak = std::weak_ptr<TView>(view)] {
        if (const auto window = weak.lock()) {
            window->Hide();
        }
    });
}

// The scene's warning window with the texts of one message key; its button closes it.
inline void ShowWarning(IMetaViewFactory& viewFactory, const std::string& messageKey) {
    const auto warning = viewFactory.GetView<IWarningView>();
    warning->UpdateAction(HideOf(warning));
    warning->UpdateMessage(messageKey);
    warning->Show();
}

} // namespace ov::adapter
