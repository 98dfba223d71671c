/*
 * Runs the garden scene from start to teardown. Awake takes the services it needs from the
 * application's locator, finds the view factories on its own object and puts both into a scene
 * locator. The first OnEnable adds the model and view factories to that locator, brings the garden
 * in line with the profile, creates the presenters and wires the bottom bar, and then hands over
 * to the privacy notice, whose closing leads to the tutorial. OnDestroy takes back the handlers
 * left on the gold value, the ad service and the garden service, because these are not owned by
 * the scene.
 */
#include "main/meta/MetaController.h"

#include "adapter/consent/IConsentViewFactory.h"
#include "adapter/garden/GardenAdapter.h"
#include "adapter/garden/GardenModelFactory.h"
#include "adapter/recipe/RecipeListAdapter.h"
#include "adapter/recipe/RecipeModelFactory.h"
#include "adapter/shop/ProductModelFactory.h"
#include "adapter/shop/ShopAdapter.h"
#include "adapter/shop/ShopModelFactory.h"
#include "adapter/storage/IngredientModelFactory.h"
#include "adapter/storage/StorageAdapter.h"
#include "adapter/storage/StorageModelFactory.h"
#include "adapter/tutorial/TutorialAdapter.h"
#include "adapter/window/ILoadingAdView.h"
#include "adapter/window/IWarningView.h"
#include "adapter/window/WindowActions.h"
#include "businesslogic/ads/IAdService.h"
#include "businesslogic/i18n/II18nService.h"
#include "businesslogic/positioning/MetaPositioningFactory.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "businesslogic/save/ISaveStatusService.h"
#include "businesslogic/service/IGardenService.h"
#include "businesslogic/service/ISceneLoadingService.h"
#include "data/entity/impl/BushMetaData.h"
#include "data/factory/ShopFactory.h"
#include "data/locator/ComplexLocator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "main/content/BushFactory.h"
#include "main/garden/BushMetaModelFactory.h"
#include "main/garden/GardenViewFactory.h"
#include "main/garden/MetaBushViewFactory.h"
#include "main/level/controller/HarvestMoment.h"
#include "main/meta/UIMainMenu.h"
#include "main/recipes/RecipeViewFactory.h"
#include "main/shop/ProductViewFactory.h"

#include <string>

namespace ov::main {

namespace {

// Looks the component up on the controller's own object and turns its absence into an exception
// that names it, so a badly wired scene stops during setup. With "the bottom bar" the message
// reads "MetaController: the bottom bar is missing".
template <typename T> T& RequireComponent(engine::GameObject& object, const char* what) {
    T* component = object.GetComponent<T>();
    if (component == nullptr) {
        throw std::logic_error(std::string("MetaController: ") + what + " is missing");
    }
    return *component;
}

// Gets an owning pointer out of a plain reference, which the locator needs. T may be an interface
// such as IMetaViewFactory, so the first cast crosses over to engine::Component, where
// shared_from_this lives, and the second comes back to T. The result shares ownership with the
// existing component instead of starting a second count. An object that is no Component makes the
// reference cast throw std::bad_cast.
template <typename T> std::shared_ptr<T> Shared(T& component) {
    return std::dynamic_pointer_cast<T>(dynamic_cast<engine::Component&>(component).shared_from_this());
}

using GardenHandler = common::Action<>;

// The warnings' message keys: the earlier copy of the save loaded, or none could be read.
constexpr const char* SAVE_RESTORED_MESSAGE = "save.restored";
constexpr const char* SAVE_LOST_MESSAGE = "save.lost";

} // namespace

// Only stores its arguments. The locator source is not called until Awake, so the application has
// to be started by then, not earlier.
MetaController::MetaController(common::LocatorSource appLocator,
                               std::shared_ptr<data::IShopEntity> shopDatabase,
                               std::shared_ptr<data::ITutorialEntity> tutorialSettings)
    : _appLocatorSource(std::move(appLocator)), _shopDatabase(std::move(shopDatabase)),
      _tutorialSettings(std::move(tutorialSettings)) {}

void MetaController::Awake() {
    // An empty source and a source that returns null end in the same exception below.
    const std::shared_ptr<common::ILocator> appLocator = _appLocatorSource ? _appLocatorSource() : nullptr;
    if (appLocator == nullptr) {
        throw std::logic_error("MetaController: no started application");
    }
    _appContext = appLocator->Get<businesslogic::IAppContext>();
    _metaContext = _appContext->GetMetaContext();
    _gameSettingsFactory = appLocator->Get<data::IGameSettingsFactory>();

    // Asked for by its interface, so the object may carry any component that implements it.
    auto& metaViewFactory =
        RequireComponent<adapter::IMetaViewFactory>(gameObject(), "the meta view factory");
    _metaViewFactory = Shared(metaViewFactory);
    _metaViewFactory->SetDataSource(appLocator->Get<businesslogic::II18nService>());

    auto& gardenViewFactory = RequireComponent<GardenViewFactory>(gameObject(), "the garden view factory");
    // The slots are read here, so the garden view factory must have its positions before this
    // component awakes. This one instance is later fed by UpdateBushPositions, asked for free
    // slots by PlaceUnplacedBushes and shared with the presenters through the locator.
    _metaPositioningFactory =
        std::make_shared<businesslogic::MetaPositioningFactory>(gardenViewFactory.GetBushPositions());

    // The application's locator goes in as a source, so later code can ask the scene's locator for
    // application services too, as InitUI does for II18nService.
    _locator =
        std::make_shared<data::ComplexLocator>(std::vector<std::shared_ptr<common::ILocator>>{appLocator});
    _locator->Add<adapter::IMetaViewFactory>(_metaViewFactory)
        .Add<adapter::IGardenViewFactory>(Shared(gardenViewFactory));
    // At this point the scene has added just its two view factories; the other factories follow in
    // OnEnable.
    _locator->Get<businesslogic::ISceneLoadingService>()->UpdateProcesses(*_locator);
    _tutorialAdapter =
        std::make_shared<adapter::TutorialAdapter>(_locator, _tutorialSettings, data::GameStage::META);
}

void MetaController::OnEnable() {
    // Enabling the object again must not repeat the setup: AddAdapter would throw on the second
    // GardenAdapter and the gold handler would be added twice. The flag is set before the work, so
    // a setup that threw is not tried again either.
    if (_enabledOnce) {
        return;
    }
    _enabledOnce = true;
    // Registered before GardenAdapter is built on this locator, so the presenter can find its
    // factories as early as its constructor.
    _locator->Add<adapter::IBushMetaModelFactory>(std::make_shared<BushMetaModelFactory>(_locator))
        .Add<adapter::IMetaBushViewFactory>(
            std::make_shared<MetaBushViewFactory>(_locator, gameObject().engine().assets()))
        .Add<adapter::IGardenModelFactory>(std::make_shared<adapter::GardenModelFactory>())
        .Add<businesslogic::IMetaPositioningFactory>(_metaPositioningFactory)
        .Add<data::IBushFactory>(std::make_shared<BushFactory>(_locator, _metaContext->Garden()));

    const auto gardenViewFactory = _locator->Get<adapter::IGardenViewFactory>();
    const auto gardenService = _locator->Get<businesslogic::IGardenService>();
    // The order of the next three calls matters. The service takes the profile's garden first,
    // then its bush positions go to the positioning factory, and only then are free slots handed
    // out. With the last two swapped, a slot would be chosen without regard to the service's
    // bushes.
    gardenService->UpdateGarden(*_locator->Get<businesslogic::IPlayerProfileService>()->GetGardenData());
    // Called by hand because the handler is added to OnUpdateGarden further down, after the update
    // above has already run.
    UpdateBushPositions();
    PlaceUnplacedBushes(gardenViewFactory->GetBushPositions());
    // The service outlives the scene: the handler is bound to this controller's lifetime and removed when
    // the controller goes, so it never runs against a destroyed one.
    gardenService->OnUpdateGarden().Add(GardenHandler::Bind(this, &MetaController::UpdateBushPositions));

    // Added first and therefore destroyed first, ahead of the recipe list, storage and shop
    // presenters.
    AddAdapter<adapter::GardenAdapter>(std::make_shared<adapter::GardenAdapter>(_locator));
    AddEconomyAdapters();
    // The bar is wired before the consent step, since that step's callback can run at once and go
    // straight on to the warning or the tutorial.
    InitUI();
    // The tutorial starts once the privacy notice has been closed (at once when it was before), and after
    // the warning of lost progress when there is one.
    _locator->Get<adapter::IConsentViewFactory>()->CreatePrivacyPolicyConsentView(
        common::Action<>::Bind(this, &MetaController::TellOfLostProgress));
}

void MetaController::TellOfLostProgress() {
    const businesslogic::ProgressLoss loss =
        _locator->Get<businesslogic::ISaveStatusService>()->TakeProgressLoss();
    const auto warning = _metaViewFactory->GetView<adapter::IWarningView>();
    // Without a loss, or without a window to report it in, no OnHide would ever come to start the
    // tutorial, so it starts right here.
    if (loss == businesslogic::ProgressLoss::None || warning == nullptr) {
        InitTutorial();
        return;
    }
    // The action ends up inside the window's own OnHide event. Capturing the shared pointer there
    // would make the window keep itself alive.
    const std::weak_ptr<adapter::IWarningView> weakWarning = warning;
    // Kept in a member because the lambda has to hand the same action to Remove. It unsubscribes
    // before starting the tutorial, so closing a later warning in the same window does not start
    // the tutorial again.
    _afterLossWarning = common::Action<>::From(*this, [this, weakWarning] {
        if (const auto shown = weakWarning.lock()) {
            shown->OnHide().Remove(_afterLossWarning);
        }
        InitTutorial();
    });
    // Subscribed before the window is shown, so its closing cannot be missed.
    warning->OnHide().Add(_afterLossWarning);
    // LastSaves selects the "save.restored" text; whatever other loss gets this far selects
    // "save.lost", None having returned above.
    adapter::ShowWarning(*_metaViewFactory, loss == businesslogic::ProgressLoss::LastSaves
                                                ? SAVE_RESTORED_MESSAGE
                                                : SAVE_LOST_MESSAGE);
}

void MetaController::InitTutorial() {
    if (_tutorialAdapter != nullptr) {
        _tutorialAdapter->StartTutorial({}, {});
    }
}

// Factories go into the locator first and the three presenters are built on it afterwards. The
// recipe and product view factories must already sit on the controller's object, otherwise
// RequireComponent throws.
void MetaController::AddEconomyAdapters() {
    _locator->Add<adapter::IIngredientModelFactory>(std::make_shared<adapter::IngredientModelFactory>())
        .Add<adapter::IStorageModelFactory>(std::make_shared<adapter::StorageModelFactory>(_locator))
        .Add<adapter::IRecipeModelFactory>(std::make_shared<adapter::RecipeModelFactory>(_locator))
        .Add<adapter::IRecipeViewFactory>(
            Shared(RequireComponent<RecipeViewFactory>(gameObject(), "the recipe view factory")))
        .Add<adapter::IShopModelFactory>(std::make_shared<adapter::ShopModelFactory>())
        .Add<adapter::IProductModelFactory>(std::make_shared<adapter::ProductModelFactory>())
        .Add<adapter::IProductViewFactory>(
            Shared(RequireComponent<ProductViewFactory>(gameObject(), "the product view factory")))
        .Add<data::IShopFactory>(std::make_shared<data::ShopFactory>(_shopDatabase));
    AddAdapter<adapter::RecipeListAdapter>(
        std::make_shared<adapter::RecipeListAdapter>(_gameSettingsFactory->Recipes(), _locator));
    AddAdapter<adapter::StorageAdapter>(std::make_shared<adapter::StorageAdapter>(_locator));
    AddAdapter<adapter::ShopAdapter>(std::make_shared<adapter::ShopAdapter>(_locator));
}

// Gives the bar a callback that looks the presenter up at the moment of the tap, so the button
// does not share in owning it. The presenter of type TAdapter must have been added before the
// button can be tapped, because the lookup returns null for an unknown type; OnEnable ensures this
// by calling AddEconomyAdapters before InitUI.
template <typename TAdapter>
void MetaController::ShowOnTap(engine::Button* button, void (UIMainMenu::*init)(common::Action<>)) {
    (_ui->*init)(common::Action<>::From(*this, [this] { GetAdapter<TAdapter>()->ShowView(); }));
    // The button is shown only after its action is set. The init method runs even when there is no
    // button.
    if (button != nullptr) {
        button->gameObject().SetActive(true);
    }
}

// Passes the service's current bush positions to the positioning factory. It runs once during
// setup and again on each OnUpdateGarden, so the choice of a free slot follows the garden.
void MetaController::UpdateBushPositions() {
    _metaPositioningFactory->UpdateValidPositions(
        _locator->Get<businesslogic::IGardenService>()->GetBushPositions());
}

// A bush is left alone when its Position() is a key of slots. With slots 0, 1 and 2, a bush at 1
// stays, while a bush at 5 is given a new slot.
void MetaController::PlaceUnplacedBushes(const data::OrderedMap<int, data::OVVector3>& slots) {
    // Taken by reference: the replacements below must land in the garden's own map, not in a copy.
    auto& bushes = _metaContext->Garden()->BushesMetaData();
    for (auto& [entityID, bush] : bushes) {
        if (slots.Find(bush->Position()) != nullptr) {
            continue;
        }
        // When no slot is free the loop ends, and this bush and those after it keep the positions
        // they had.
        const std::optional<data::OVVector3> slot = _metaPositioningFactory->GetPosition();
        if (!slot.has_value()) {
            return;
        }
        // The position is changed by putting a new record in the map, with the same entity and
        // restoring time. A bush stores the slot's key rather than coordinates, hence
        // GetIDByPosition. Whoever still holds the old record keeps seeing the old position.
        bush = std::make_shared<data::BushMetaData>(entityID, bush->BushEntity(),
                                                    _metaPositioningFactory->GetIDByPosition(*slot),
                                                    bush->RestoringTime());
    }
}

void MetaController::InitUI() {
    // From here on a non-null _ui also tells OnDestroy that the bar's subscriptions have to be
    // undone.
    _ui = &RequireComponent<UIMainMenu>(gameObject(), "the bottom bar");
    _ui->SetDataSource(_locator->Get<businesslogic::II18nService>());
    ShowOnTap<adapter::StorageAdapter>(_ui->storageButton, &UIMainMenu::InitStorageButton);
    ShowOnTap<adapter::ShopAdapter>(_ui->shopButton, &UIMainMenu::InitShopButton);
    ShowOnTap<adapter::RecipeListAdapter>(_ui->recipesButton, &UIMainMenu::InitRecipeListButton);
    // The current amount is shown by hand, as the handler added next hears only of later changes.
    _ui->UpdateGoldInfoUI(_metaContext->Gold().Field());
    // OnDestroy removes this by building an equal action, so the object and the method must match
    // in both places.
    _metaContext->Gold().OnSet().Add(common::Action<int>::Bind(_ui, &UIMainMenu::UpdateGoldInfoUI));
    ShowHarvest();
    UpdateLoadingAdViewState(true);
}

// The level just played brought berries: they fly from its bush to the storage.
void MetaController::ShowHarvest() {
    const auto moment = _locator->Get<HarvestMoment>();
    // A locator without a HarvestMoment counts as no harvest.
    const std::optional<HarvestMoment::Harvest> harvest = moment ? moment->Take() : std::nullopt;
    if (!harvest) {
        return;
    }
    const data::OrderedMap<int, data::OVVector3> slots =
        _locator->Get<adapter::IGardenViewFactory>()->GetBushPositions();
    // The harvest names its bush by slot key, and the slot gives the world point where the flight
    // begins. A key this garden does not have shows nothing.
    if (const data::OVVector3* slot = slots.Find(harvest->bushPosition)) {
        _ui->ShowHarvest(harvest->berries, glm::vec3{slot->x, slot->y, slot->z});
    }
}

// Each call builds the three actions afresh, so removal relies on their being equal to the added
// ones: same view, same methods. If the ad service or the window is absent, both enabling and
// disabling do nothing.
void MetaController::UpdateLoadingAdViewState(bool isEnabled) {
    const auto adService = _locator->Get<businesslogic::IAdService>();
    const auto view = _metaViewFactory->GetView<adapter::ILoadingAdView>();
    if (adService == nullptr || view == nullptr) {
        return;
    }
    using ViewAction = common::Action<>;
    const ViewAction show = ViewAction::Bind(view, &adapter::ILoadingAdView::Show);
    const ViewAction hide = ViewAction::Bind(view, &adapter::ILoadingAdView::Hide);
    const ViewAction showError = ViewAction::Bind(view, &adapter::ILoadingAdView::ShowError);
    if (isEnabled) {
        adService->OnAdRequested().Add(show);
        adService->OnAdDisplayed().Add(hide);
        adService->OnAdFailed().Add(showError);
        return;
    }
    adService->OnAdRequested().Remove(show);
    adService->OnAdDisplayed().Remove(hide);
    adService->OnAdFailed().Remove(showError);
}

// Must cope with a setup that stopped halfway: _ui is null if InitUI never found the bar, and
// _locator is null if Awake threw before creating it.
void MetaController::OnDestroy() {
    if (_ui != nullptr) {
        _metaContext->Gold().OnSet().Remove(common::Action<int>::Bind(_ui, &UIMainMenu::UpdateGoldInfoUI));
    }
    // Presenters are destroyed while the locator and the view factories are still held. After the
    // clear, GetAdapter returns null.
    for (const auto& entry : _adapters) {
        entry.second->Destroy();
    }
    _adapters.clear();
    if (_tutorialAdapter != nullptr) {
        _tutorialAdapter->Destroy();
    }
    if (_ui != nullptr) {
        UpdateLoadingAdViewState(false);
    }
    if (_locator != nullptr) {
        _locator->Get<businesslogic::IGardenService>()->OnUpdateGarden().Remove(
            GardenHandler::Bind(this, &MetaController::UpdateBushPositions));
    }
}

} // namespace ov::main
