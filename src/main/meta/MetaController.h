#pragma once

#include "adapter/contract/IAdapter.h"
#include "adapter/tutorial/ITutorialAdapter.h"
#include "adapter/window/IMetaViewFactory.h"
#include "businesslogic/context/IAppContext.h"
#include "businesslogic/context/IMetaContext.h"
#include "businesslogic/positioning/IMetaPositioningFactory.h"
#include "common/event/Delegate.h"
#include "common/locator/ILocator.h"
#include "common/locator/LocatorSource.h"
#include "data/entity/IShopEntity.h"
#include "data/entity/ITutorialEntity.h"
#include "data/factory/IGameSettingsFactory.h"
#include "data/structure/OVVector3.h"
#include "data/structure/OrderedMap.h"
#include "engine/core/Component.h"

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {
class Button;
}

namespace ov::main {

class UIMainMenu;

// The garden scene's entry point: builds the scene's locator on the application's, registers the scene's
// factories, fills the garden from the saved profile, creates the top-level presenters and wires the bottom
// bar. Its object also carries the meta view factory, the garden view factory and the bottom bar.
class MetaController : public engine::Component {
public:
    // Without tutorial settings the garden runs as for a player who has passed the tutorial.
    MetaController(common::LocatorSource appLocator, std::shared_ptr<data::IShopEntity> shopDatabase,
                   std::shared_ptr<data::ITutorialEntity> tutorialSettings = nullptr);

    const std::shared_ptr<common::ILocator>& Locator() const { return _locator; }

    // The top-level presenter of that class; null when none was added.
    template <typename TAdapter> std::shared_ptr<TAdapter> GetAdapter() const {
        for (const auto& [type, adapter] : _adapters) {
            if (type == std::type_index(typeid(TAdapter))) {
                return std::dynamic_pointer_cast<TAdapter>(adapter);
            }
        }
        return nullptr;
    }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    template <typename TAdapter> void AddAdapter(std::shared_ptr<TAdapter> adapter) {
        for (const auto& entry : _adapters) {
            if (entry.first == std::type_index(typeid(TAdapter))) {
                throw std::logic_error("MetaController: a presenter of that class was already added");
            }
        }
        _adapters.emplace_back(std::type_index(typeid(TAdapter)), std::move(adapter));
    }

    void InitUI();
    // Shows the loading-ad window while an ad is requested, hides it once the ad is on screen and turns it
    // to its error when the ad fails; disabling undoes the three subscriptions.
    void UpdateLoadingAdViewState(bool isEnabled);
    // Starts the garden's tutorial.
    void InitTutorial();
    // Tells the player, once a run, that a damaged save cost progress; the tutorial follows the warning.
    void TellOfLostProgress();
    void ShowHarvest();
    void UpdateBushPositions();
    // A bush without a slot of this garden (the first bush of a new profile has none) takes the first free
    // one, so it stands on a bed and no bought bush is ever planted where it stands.
    void PlaceUnplacedBushes(const data::OrderedMap<int, data::OVVector3>& slots);

    // The storage, recipe list and shop presenters, and the bottom bar's buttons that open them.
    void AddEconomyAdapters();
    template <typename TAdapter>
    void ShowOnTap(engine::Button* button, void (UIMainMenu::*init)(common::Action<>));

    common::LocatorSource _appLocatorSource;
    std::shared_ptr<data::IShopEntity> _shopDatabase;
    std::shared_ptr<businesslogic::IAppContext> _appContext;
    std::shared_ptr<businesslogic::IMetaContext> _metaContext;
    std::shared_ptr<common::ILocator> _locator;
    // Insertion order is destruction order.
    std::vector<std::pair<std::type_index, std::shared_ptr<adapter::IAdapter<>>>> _adapters;
    UIMainMenu* _ui = nullptr;
    std::shared_ptr<data::IGameSettingsFactory> _gameSettingsFactory;
    std::shared_ptr<businesslogic::IMetaPositioningFactory> _metaPositioningFactory;
    std::shared_ptr<adapter::IMetaViewFactory> _metaViewFactory;
    std::shared_ptr<data::ITutorialEntity> _tutorialSettings;
    std::shared_ptr<adapter::ITutorialAdapter> _tutorialAdapter;
    bool _enabledOnce = false;
    // Starts the tutorial when the lost-progress warning closes, then unsubscribes itself.
    common::Action<> _afterLossWarning;
};

} // namespace ov::main
