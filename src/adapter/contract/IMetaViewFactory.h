#pragma once

#include "adapter/contract/IView.h"
#include "adapter/contract/IViewFactory.h"
#include "businesslogic/i18n/II18nService.h"
#include "data/entity/II18nReader.h"

#include <memory>
#include <vector>

namespace ov::adapter {

// Hands out the meta scene's windows, each with the text service on the way.
class IMetaViewFactory : public virtual IViewFactory<>,
                         public virtual data::II18nReader<std::shared_ptr<businesslogic::II18nService>> {
public:
    // The first of the scene's windows that is a T, given the text service; null when none is.
    template <typename T> std::shared_ptr<T> GetView() {
        for (const auto& view : Views()) {
            if (auto typed = std::dynamic_pointer_cast<T>(view)) {
                PrepareView(view);
                return typed;
            }
        }
        return nullptr;
    }

protected:
    // The scene's windows in their authored order.
    virtual std::vector<std::shared_ptr<IView>> Views() const = 0;
    // Gives a window that reads texts this factory's text service.
    virtual void PrepareView(const std::shared_ptr<IView>& view) = 0;
};

} // namespace ov::adapter
