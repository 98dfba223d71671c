#pragma once

#include "adapter/berry/IBerryAdapter.h"
#include "adapter/level/IBerryViewFactory.h"
#include "adapter/level/IBushView.h"
#include "businesslogic/context/ILevelContext.h"
#include "businesslogic/emitter/ICounterService.h"
#include "businesslogic/positioning/IParentalPositioningFactory.h"
#include "businesslogic/service/IDelayedTaskService.h"
#include "common/event/Event.h"
#include "common/event/Receiver.h"
#include "common/locator/ILocator.h"
#include "data/entity/IBerryEntity.h"
#include "data/structure/OVVector3.h"

#include <memory>
#include <optional>
#include <typeindex>

namespace ov::adapter {

// One berry from emission to removal: takes a free place on the bush, loads its view, runs the chain of
// states in game time, and is picked by a tap or removed when it has fallen to the ground.
class BerryAdapter final : public IBerryAdapter,
                           public common::Receiver,
                           public std::enable_shared_from_this<BerryAdapter> {
    struct Token {
        explicit Token() = default;
    };

public:
    // Starts the berry. A berry that finds no free place destroys itself at once and never shows. The
    // caller keeps the adapter and destroys it when the level ends.
    static std::shared_ptr<BerryAdapter> Create(std::shared_ptr<data::IBerryEntity> entity,
                                                std::shared_ptr<IBushView> parent,
                                                std::shared_ptr<common::ILocator> locator);

    BerryAdapter(Token, std::shared_ptr<common::ILocator> locator);

    common::IEvent<>& OnCollectBerry() override { return _onCollectBerry; }
    std::shared_ptr<IBerryView> View() const override { return _view; }
    std::shared_ptr<IBerryModel> Model() const override { return _model; }
    // Safe to call again: a second call only leaves ActiveBerries once more, which raises its OnChange.
    void Destroy() override;
    // A berry carries no data.
    std::shared_ptr<void> TryGetDataErased(std::type_index dataType) override;

    // The duration drawn for the current state: -1 before the first state, 0 once the berry falls.
    float CurrentStateLifeTime() const { return _currentStateLifeTime; }

private:
    void Start(const std::shared_ptr<data::IBerryEntity>& entity, const std::shared_ptr<IBushView>& parent);
    void OnViewCreated(const std::shared_ptr<IBerryView>& view,
                       const std::shared_ptr<data::IBerryEntity>& entity,
                       const std::shared_ptr<IBushView>& parent);
    void HoldStateUpdate(std::shared_ptr<data::IBerryStateEntity> state);
    // A tap: the trigger, the sound, then the pick, in this order.
    void HandleClick();
    void RaiseOnClickTrigger();
    void PlaySound();
    void CollectBerry();

    common::Action<> ClickHandler();
    common::Action<> DestroyHandler();
    common::Action<std::shared_ptr<data::IBerryStateEntity>> StateHandler();

    std::shared_ptr<IBerryModel> _model;
    std::shared_ptr<IBerryView> _view;
    std::shared_ptr<businesslogic::IParentalPositioningFactory> _positioningFactory;
    std::shared_ptr<IBerryViewFactory> _berryViewFactory;
    std::shared_ptr<businesslogic::IDelayedTaskService> _delayedTaskService;
    std::shared_ptr<businesslogic::ICounterService> _counterService;
    std::shared_ptr<businesslogic::ILevelContext> _levelContext;
    std::shared_ptr<common::ILocator> _locator;
    int _executorID;
    std::optional<data::OVVector3> _position;
    float _currentStateLifeTime = -1.0f;
    common::Event<> _onCollectBerry;
};

} // namespace ov::adapter
