#pragma once

#include "adapter/berry/IBerryAdapter.h"
#include "adapter/bush/IBushAdapter.h"
#include "adapter/level/IBushViewFactory.h"
#include "businesslogic/context/ILevelContext.h"
#include "common/event/Delegate.h"
#include "common/event/Receiver.h"
#include "common/locator/ILocator.h"
#include "data/entity/IBushEntity.h"
#include "data/structure/OVVector3.h"

#include <memory>
#include <vector>

namespace ov::adapter {

// The level's bush: loads and assembles its view, computes the berry positions on it, lets drags turn it,
// answers every emission with a new berry and removes all berries when emission stops or the level ends.
// Setting the bush into the level context is the signal that the level is ready.
class BushAdapter final : public IBushAdapter, public common::Receiver {
public:
    BushAdapter(std::shared_ptr<data::IBushEntity> entity, std::shared_ptr<common::ILocator> locator);

    std::shared_ptr<IBushView> View() const override { return _view; }
    std::shared_ptr<IBushModel> Model() const override { return _model; }
    // Also cuts off a view or an assembly that completes later: the level it belonged to is gone.
    void Destroy() override;

    // Every berry made since the last clearing, picked and fallen ones included.
    const std::vector<std::shared_ptr<IBerryAdapter>>& BerryAdapters() const { return _berryAdapters; }

private:
    void OnViewCreated(const std::shared_ptr<IBushView>& view);
    void OnBushReady();
    void CreateBerryAdapter();
    void DestroyBerryAdapters();

    common::Action<> EmitHandler();
    common::Action<> StopEmittingHandler();
    static common::Action<data::OVVector3> PointerMoveHandler(const std::shared_ptr<IBushView>& view);

    std::shared_ptr<IBushModel> _model;
    std::shared_ptr<IBushView> _view;
    std::shared_ptr<common::ILocator> _locator;
    std::vector<std::shared_ptr<IBerryAdapter>> _berryAdapters;
    std::shared_ptr<businesslogic::ILevelContext> _levelContext;
    std::shared_ptr<IBushViewFactory> _bushViewFactory;
    bool _isDestroyed = false;
};

} // namespace ov::adapter
