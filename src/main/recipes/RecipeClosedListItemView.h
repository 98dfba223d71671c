#pragma once

#include "adapter/recipe/IRecipeListItemView.h"
#include "adapter/window/IWarningView.h"
#include "common/event/Event.h"
#include "main/i18n/I18nReaderView.h"

#include <memory>
#include <string>

namespace engine {
class Button;
}

namespace ov::main {

// The entry of a recipe that is not available yet: a tap only tells so; it never opens the card.
class RecipeClosedListItemView : public I18nReaderView, public virtual adapter::IRecipeListItemView {
public:
    static constexpr const char* MSG = "recipe.closed";

    engine::Button* button = nullptr;

    // Needed before a tap can have an effect: without a warning window, Click returns at once. The
    // entry shares ownership of the window.
    void SetWarningWindow(std::shared_ptr<adapter::IWarningView> warningView) {
        _warningView = std::move(warningView);
    }
    // Null until UpdateParent has succeeded.
    std::shared_ptr<adapter::IRecipeListView> Parent() const override { return _parent; }
    void UpdateParent(std::shared_ptr<adapter::IRecipeListView> newParent) override;
    void UpdateItem(const std::string& title, int price,
                    const std::shared_ptr<data::IHaveIcon>& iconHolder) override;
    // Unlock state and ingredients are accepted and dropped, so callers can treat open and closed
    // entries alike.
    void UpdateUnlockState(bool) override {}
    void UpdateIngredientsData(const IngredientStates&) override {}
    const common::Action<>& OnClick() const override { return _onClick; }
    // Stored only so that OnClick can return it.
    void SetOnClick(common::Action<> onClick) override { _onClick = std::move(onClick); }
    // Shows the warning; OnClick is never run.
    void Click() override;
    // Raised by Show on every call, even if the entry was already active.
    common::IEvent<>& OnShow() override { return _onShow; }
    void Show() override;

private:
    std::shared_ptr<adapter::IRecipeListView> _parent;
    std::shared_ptr<adapter::IWarningView> _warningView;
    common::Action<> _onClick;
    common::Event<> _onShow;
};

} // namespace ov::main
