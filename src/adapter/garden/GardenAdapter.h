#pragma once

#include "adapter/garden/IGardenAdapter.h"
#include "businesslogic/service/IGardenService.h"
#include "common/event/Receiver.h"
#include "common/locator/ILocator.h"
#include "data/structure/OrderedMap.h"

#include <memory>

namespace ov::adapter {

// The garden: one bush presenter per planted bush (a bought bush appears at once) and one bush card,
// opened on a tap and re-targeted on the next.
class GardenAdapter final : public IGardenAdapter, public common::Receiver {
public:
    explicit GardenAdapter(std::shared_ptr<common::ILocator> locator);

    std::shared_ptr<IGardenView> View() const override { return _view; }
    std::shared_ptr<IGardenModel> Model() const override { return _model; }
    std::shared_ptr<IBushMetaAdapter>
    GetBush(const std::shared_ptr<data::IBushMetaData>& bush) const override;
    std::shared_ptr<IBushCardAdapter> BushCard() const override { return _bushCardAdapter; }
    // The bush card is left: it is re-targeted, never destroyed.
    void Destroy() override;

private:
    void CreateBushMetaAdapter(std::shared_ptr<data::IBushMetaData> bushMetaData);
    void CreateBushCard(std::shared_ptr<IBushMetaModel> bush);

    std::shared_ptr<IGardenModel> _model;
    std::shared_ptr<IGardenView> _view;
    // Keyed by the meta data object itself.
    data::OrderedMap<const data::IBushMetaData*, std::shared_ptr<IBushMetaAdapter>> _bushMetaAdapters;
    std::shared_ptr<IBushCardAdapter> _bushCardAdapter;
    std::shared_ptr<common::ILocator> _locator;
    std::shared_ptr<businesslogic::IGardenService> _gardenService;
};

} // namespace ov::adapter
