/*
 * Presents the storage window and rebuilds its list lazily. A storage update only marks the model
 * dirty; the next ShowView then fetches both ingredient lists, fills the view's items and shows
 * the window. Each item's click handler leads to ShowIngredientInfo, which opens a card for an
 * owned ingredient and a warning for a missing one.
 */
#include "adapter/storage/StorageAdapter.h"

#include "adapter/storage/IIngredientCardView.h"
#include "adapter/storage/IIngredientStorageItemView.h"
#include "adapter/window/WindowActions.h"
#include "businesslogic/context/IAppContext.h"

#include <utility>

namespace ov::adapter {

StorageAdapter::StorageAdapter(std::shared_ptr<common::ILocator> locator)
    : TriggeredAdapter<IStorageView>(std::move(locator)) {
    _storageModelFactory = _locator->Get<IStorageModelFactory>();
    _metaContext = _locator->Get<businesslogic::IAppContext>()->GetMetaContext();
    _metaViewFactory = _locator->Get<IMetaViewFactory>();
    _storageService = _locator->Get<businesslogic::IStorageService>();
    SetView(_metaViewFactory->GetView<IStorageView>());
    _model = _storageModelFactory->Create(_metaContext->Storage());
    // Subscribed last, because the handler uses _model.
    _storageService->OnUpdateStorage().Add(common::Action<>::Bind(this, &StorageAdapter::MakeModelDirty));
}

std::vector<data::TriggerType> StorageAdapter::ShowTriggerTypes() const {
    auto types = TriggeredAdapter::ShowTriggerTypes();
    types.push_back(data::TriggerType::ON_SHOW_STORAGE);
    return types;
}

std::vector<data::TriggerType> StorageAdapter::HideTriggerTypes() const {
    auto types = TriggeredAdapter::HideTriggerTypes();
    types.push_back(data::TriggerType::ON_CLOSE_STORAGE);
    return types;
}

void StorageAdapter::ShowView() {
    // RefreshIngredients clears the flag, so two openings without a storage change between them
    // build the items once.
    if (_model->IsDirty()) {
        const auto& storage = *_metaContext->Storage();
        _model->RefreshIngredients(_storageModelFactory->GetStorageIngredients(storage),
                                   _storageModelFactory->GetInactiveIngredients(storage));
        // The order matters: the old items are released before new ones are requested, and the
        // scroll area is fitted once both groups are filled.
        _view->Clean();
        UpdateIngredientViews(true);
        UpdateIngredientViews(false);
        _view->UpdateItem();
    }
    _view->Show();
}

void StorageAdapter::UpdateIngredientViews(bool isActive) {
    const auto& models = isActive ? _model->OwnedIngredients() : _model->InactiveIngredients();
    for (const auto& model : models) {
        if (model == nullptr) {
            continue;
        }
        const auto item = std::dynamic_pointer_cast<IIngredientStorageItemView>(
            _metaViewFactory->GetIngredientStorageItemView(model->Ingredient(), isActive));
        // An ingredient without a fitting item view is left out, and the rest of the list is still
        // built.
        if (item == nullptr) {
            continue;
        }
        // Set again on every build, since a reused item may have stood for another ingredient. The
        // handler holds the model itself, so the card shows the same amount as the item, even if
        // the storage has changed since.
        item->SetOnClick(
            common::Action<>::From(*this, [this, model, isActive] { ShowIngredientInfo(model, isActive); }));
        item->UpdateItem(model->Title(), model->Amount(),
                         isActive ? model->IconHolder() : model->InactiveIconHolder(),
                         model->QuantityFormat());
        item->Show();
    }
}

void StorageAdapter::ShowIngredientInfo(const std::shared_ptr<IIngredientModel>& ingredient, bool isActive) {
    // Only an owned ingredient gets the card; a click on one from the inactive group falls through
    // to the warning.
    if (ingredient != nullptr && isActive) {
        const auto card = _metaViewFactory->GetView<IIngredientCardView>();
        // Filled before Show, so the card does not appear with the previous ingredient's data.
        card->UpdateView(ingredient->IconHolder(), ingredient->Title(), ingredient->Description(),
                         ingredient->QuantityFormat(), ingredient->Amount());
        card->SetOnClick(HideOf(card));
        card->Show();
        return;
    }
    ShowWarning(*_metaViewFactory, "notready");
}

void StorageAdapter::MakeModelDirty() {
    _model->MakeDirty();
}

void StorageAdapter::Destroy() {
    // Binds the same object and method as in the constructor, so that the matching handler is
    // removed.
    _storageService->OnUpdateStorage().Remove(common::Action<>::Bind(this, &StorageAdapter::MakeModelDirty));
}

} // namespace ov::adapter
