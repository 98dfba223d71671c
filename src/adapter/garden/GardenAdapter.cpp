/*
 * Keeps one bush presenter per planted bush and one bush card shared by them. The constructor
 * makes the model, requests the view, and in the view's callback creates a presenter for each bush
 * already in the garden; bushes added later arrive through the garden service's event and take the
 * same path. Each presenter receives CreateBushCard as its callback, which creates the card or
 * re-targets it. Destroy drops the subscription and the presenters.
 */
#include "adapter/garden/GardenAdapter.h"

#include "adapter/garden/BushCardAdapter.h"
#include "adapter/garden/BushMetaAdapter.h"
#include "adapter/garden/IGardenModelFactory.h"
#include "adapter/garden/IGardenViewFactory.h"
#include "businesslogic/context/IAppContext.h"

#include <utility>
#include <vector>

namespace ov::adapter {

namespace {

using BushHandler = common::Action<std::shared_ptr<data::IBushMetaData>>;

} // namespace

GardenAdapter::GardenAdapter(std::shared_ptr<common::ILocator> locator)
    : _locator(std::move(locator)), _gardenService(_locator->Get<businesslogic::IGardenService>()) {
    const auto garden = _locator->Get<businesslogic::IAppContext>()->GetMetaContext()->Garden();
    // The model has to exist before the view is requested: the callback can run inside
    // CreateAsync, and each presenter it makes updates the model's count.
    _model = _locator->Get<IGardenModelFactory>()->Create(garden);
    _locator->Get<IGardenViewFactory>()->CreateAsync(
        garden, common::Action<std::shared_ptr<IGardenView>>::From(
                    *this, [this, garden](std::shared_ptr<IGardenView> view) {
                        _view = std::move(view);
                        // A copy of the map, so the walk does not hang on the garden staying as it is.
                        std::vector<std::shared_ptr<data::IBushMetaData>> bushes;
                        for (const auto& entry : garden->BushesMetaData()) {
                            bushes.push_back(entry.second);
                        }
                        for (const auto& bush : bushes) {
                            CreateBushMetaAdapter(bush);
                        }
                    }));
    _gardenService->OnAddNewBush().Add(BushHandler::Bind(this, &GardenAdapter::CreateBushMetaAdapter));
}

std::shared_ptr<IBushMetaAdapter>
GardenAdapter::GetBush(const std::shared_ptr<data::IBushMetaData>& bush) const {
    // Lookup goes by address, so another object with equal contents is not found.
    const auto* found = _bushMetaAdapters.Find(bush.get());
    return found == nullptr ? nullptr : *found;
}

void GardenAdapter::CreateBushMetaAdapter(std::shared_ptr<data::IBushMetaData> bushMetaData) {
    // Taken before the move below, which can leave bushMetaData empty.
    const data::IBushMetaData* key = bushMetaData.get();
    auto adapter = std::make_shared<BushMetaAdapter>(
        std::move(bushMetaData), _view, _locator,
        common::Action<std::shared_ptr<IBushMetaModel>>::Bind(this, &GardenAdapter::CreateBushCard));
    _bushMetaAdapters.Add(key, std::move(adapter));
    // Counted after the insert: with two presenters stored, adding a third reports 3.
    _model->UpdateItemsCount(static_cast<int>(_bushMetaAdapters.Count()));
}

void GardenAdapter::CreateBushCard(std::shared_ptr<IBushMetaModel> bush) {
    if (_bushCardAdapter != nullptr) {
        // The card is closed before it changes bush, then shown again for the new one.
        _bushCardAdapter->CloseCard();
        _bushCardAdapter->UpdateCard(std::move(bush));
        _bushCardAdapter->ShowCard();
        return;
    }
    _bushCardAdapter = std::make_shared<BushCardAdapter>(std::move(bush), _locator);
    _bushCardAdapter->ShowCard();
}

void GardenAdapter::Destroy() {
    // Bind rebuilds the object and method pair added in the constructor, so no stored handler is
    // needed.
    _gardenService->OnAddNewBush().Remove(BushHandler::Bind(this, &GardenAdapter::CreateBushMetaAdapter));
    for (const auto& entry : _bushMetaAdapters) {
        entry.second->Destroy();
    }
    _bushMetaAdapters.Clear();
}

} // namespace ov::adapter
