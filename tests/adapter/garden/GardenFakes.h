/*
 * Surrounds the real garden adapter, services and models with fakes, so they run in a test without
 * a screen, real ads or a running clock. FakeGarden ties them together: it registers the services
 * in an application locator and the view and model factories in a scene locator built around it,
 * which is what an adapter is opened with. The fake views store what they are told and pass a
 * Click on to the handler they were given. Nothing moves by itself: the test plants bushes,
 * advances time, releases deferred views and ends ads through the kept callbacks.
 */
#pragma once

#include "adapter/garden/BushMetaModel.h"
#include "adapter/garden/GardenModelFactory.h"
#include "adapter/garden/IBushCardView.h"
#include "adapter/garden/IBushMetaModelFactory.h"
#include "adapter/garden/IGardenViewFactory.h"
#include "adapter/garden/IMetaBushViewFactory.h"
#include "adapter/window/IMetaViewFactory.h"
#include "businesslogic/context/AppContext.h"
#include "businesslogic/context/MetaContext.h"
#include "businesslogic/debug/DebugService.h"
#include "businesslogic/service/BushService.h"
#include "businesslogic/service/DateTimeService.h"
#include "businesslogic/service/GardenService.h"
#include "businesslogic/service/ISceneLoadingService.h"
#include "businesslogic/service/TimerService.h"
#include "common/event/Event.h"
#include "common/time/TimeSpan.h"
#include "data/entity/IBushEntity.h"
#include "data/entity/impl/BushMetaData.h"
#include "data/entity/impl/GardenEntity.h"
#include "data/entity/impl/StorageEntity.h"
#include "data/locator/ComplexLocator.h"
#include "data/locator/SimpleLocator.h"

#include "adapter/fakes/FakeServices.h"
#include "businesslogic/ads/IAdService.h"
#include "main/audio/FakeProfileService.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ov::adapter::fakes {

// The constant figures of a bush; the time left is kept in its meta data. The last three
// constructor arguments are all ints, so a swapped pair would still compile: (101, 10.0f, 4, 10,
// 3) means 10 s per berry, 4 for a level, 10 on a full bush and 3 per advertisement.
struct GardenBush : data::IBushEntity {
    GardenBush(int entityID, float berrySeconds, int perLevel, int full, int perAd)
        : id(entityID), restoringSeconds(berrySeconds), level(perLevel), total(full), toRestore(perAd) {}
    int EntityID() const override { return id; }
    std::shared_ptr<data::IBerryEntity> DependentEntity() const override { return nullptr; }
    int BerriesCountLevel() const override { return level; }
    int BerriesCountTotal() const override { return total; }
    int BerriesCountToRestore() const override { return toRestore; }
    float BerryRestoringTimeInSeconds() const override { return restoringSeconds; }
    const std::vector<data::OVDelaySetting>& DelaySettings() const override { return delaySettings; }
    int id;
    float restoringSeconds;
    int level;
    int total;
    int toRestore;
    std::vector<data::OVDelaySetting> delaySettings;
};

// Returns no picture for any type; the name is what tells one icon from another.
struct NamedIcon : data::IHaveIcon {
    explicit NamedIcon(std::string iconName) : name(std::move(iconName)) {}
    std::shared_ptr<void> GetIconErased(std::type_index) const override { return nullptr; }
    std::string name;
};

// Ignores size and visibility. What matters is its identity, since a test compares the parent of a
// bush's view with it by pointer.
class FakeGardenView : public IGardenView {
public:
    void UpdateSize(float, float) override {}
    void UpdateVisibility(bool) override {}
};

class FakeBushMetaView : public IBushMetaView {
public:
    std::shared_ptr<IGardenView> Parent() const override { return parent; }
    void UpdateParent(std::shared_ptr<IGardenView> newParent) override { parent = std::move(newParent); }
    const common::Action<>& OnClick() const override { return onClick; }
    void SetOnClick(common::Action<> action) override { onClick = std::move(action); }
    void Click() override {
        if (onClick) {
            onClick();
        }
    }
    std::optional<data::OVVector3> Position() const override { return position; }
    void UpdatePosition(float x, float y, float z) override { position = data::OVVector3{x, y, z}; }
    common::IEvent<>& OnShow() override { return onShow; }
    void Show() override {
        shown = true;
        onShow.Invoke();
    }
    void UpdateItem(const std::string&, int, std::shared_ptr<common::ILocator>) override {}
    void UpdatePlayable(bool isPlayable) override { playable = isPlayable; }

    std::shared_ptr<IGardenView> parent;
    // Empty until the first UpdatePlayable, which separates a view that was told no from one that
    // was never told.
    std::optional<bool> playable;
    common::Action<> onClick;
    std::optional<data::OVVector3> position;
    common::Event<> onShow;
    bool shown = false;
};

class FakeBushCardView : public IBushCardView {
public:
    void UpdateTimer(const std::optional<std::string>& value) override {
        // No value and an empty text both become an empty string, which Playable reads as the
        // offer to play. The counter rises for either, so a test can show that no further update
        // came.
        timer = value.value_or("");
        ++timerUpdates;
    }
    const common::Action<>& OnClick() const override { return onClick; }
    void SetOnClick(common::Action<> action) override { onClick = std::move(action); }
    void Click() override {
        if (onClick) {
            onClick();
        }
    }
    std::optional<data::OVVector3> Position() const override { return position; }
    void UpdatePosition(float x, float y, float z) override { position = data::OVVector3{x, y, z}; }
    common::IEvent<>& OnHide() override { return onHide; }
    void Hide() override {
        hidden = true;
        ++hides;
        onHide.Invoke();
    }
    bool IsHidden() const override { return hidden; }
    common::IEvent<>& OnShow() override { return onShow; }
    void Show() override {
        hidden = false;
        ++shows;
        onShow.Invoke();
    }
    void PlaySound(std::shared_ptr<common::ILocator>) override { ++sounds; }
    void UpdateItem(std::shared_ptr<data::IHaveIcon> cardIcon, std::shared_ptr<data::IHaveIcon>,
                    std::shared_ptr<data::IHaveIcon>, int totalCount, int levelCount) override {
        // Keeps the first icon and drops the other two. The counts arrive with the total before
        // the level, the reverse of their order in the GardenBush constructor.
        icon = cardIcon;
        total = totalCount;
        level = levelCount;
    }
    void UpdateBerriesCount(int count) override { berries = count; }

    // Empty when the card offers play.
    bool Playable() const { return timer.empty(); }

    // Starts empty, so an untouched card already passes as playable; a check on it means something
    // once a tap has led to an update.
    std::string timer;
    int timerUpdates = 0;
    common::Action<> onClick;
    std::optional<data::OVVector3> position;
    common::Event<> onHide;
    common::Event<> onShow;
    bool hidden = true;
    int hides = 0;
    int shows = 0;
    int sounds = 0;
    std::shared_ptr<data::IHaveIcon> icon;
    int total = 0;
    int level = 0;
    // Shows that no count has been reported yet, which 0 could not, as a bush may really have no
    // berries.
    int berries = -1;
};

class FakeMetaViewFactory : public IMetaViewFactory {
public:
    void SetDataSource(std::shared_ptr<businesslogic::II18nService>) override {}
    std::shared_ptr<businesslogic::II18nService> GetDataSource() const override { return nullptr; }
    std::shared_ptr<IView> GetIngredientRecipeItemView() override { return nullptr; }
    std::shared_ptr<IView> GetIngredientStorageItemView(std::shared_ptr<data::IIngredientEntity>,
                                                        bool) override {
        return nullptr;
    }

    std::shared_ptr<FakeBushCardView> card = std::make_shared<FakeBushCardView>();

protected:
    // Offers the one card whatever is looked for, and leaves it to the caller's match to take it.
    // As no second card is made, the shows, hides and sounds of several taps gather on one object.
    void FindView(const ViewMatch& isWanted) override { isWanted(card); }
    bool IsFullScreen(const std::shared_ptr<IView>&) const override { return false; }
};

// Delivers a bush's view at once, or when the test says so (a template still loading).
class FakeMetaBushViewFactory : public IMetaBushViewFactory {
public:
    void CreateAsync(std::shared_ptr<data::IBushEntity>,
                     common::Action<std::shared_ptr<IBushMetaView>> onViewCreated) override {
        // Queued in either mode, so immediate and deferred delivery take the same path. Setting
        // deferred back to false releases nothing by itself; the next request or a DeliverAll
        // does.
        pending.push_back(std::move(onViewCreated));
        if (!deferred) {
            DeliverAll();
        }
    }
    void DeliverAll() {
        // The queue is emptied before the first callback runs, because a callback may ask for
        // another view and that push must not disturb the loop. The clear is needed since a
        // moved-from vector is left in an unspecified state.
        auto callbacks = std::move(pending);
        pending.clear();
        for (const auto& callback : callbacks) {
            auto view = std::make_shared<FakeBushMetaView>();
            // Recorded before the callback, so a test finds the view even when the callback turns
            // it down.
            created.push_back(view);
            callback(view);
        }
    }

    bool deferred = false;
    std::vector<common::Action<std::shared_ptr<IBushMetaView>>> pending;
    std::vector<std::shared_ptr<FakeBushMetaView>> created;
};

class FakeGardenViewFactory : public IGardenViewFactory {
public:
    void CreateAsync(std::shared_ptr<data::IGardenEntity>,
                     common::Action<std::shared_ptr<IGardenView>> onViewCreated) override {
        // The answer comes before CreateAsync returns, so the caller has to be ready for the view
        // inside its own call.
        if (onViewCreated) {
            onViewCreated(view);
        }
    }
    data::OrderedMap<int, data::OVVector3> GetBushPositions() const override { return slots; }

    std::shared_ptr<FakeGardenView> view = std::make_shared<FakeGardenView>();
    data::OrderedMap<int, data::OVVector3> slots;
};

// Slot i stands at (i, 0, 0); the icons are named after the bush.
class FakeBushMetaModelFactory : public IBushMetaModelFactory {
public:
    std::shared_ptr<IBushMetaModel> Create(std::shared_ptr<data::IBushMetaData> data) override {
        // Bush 101 on slot 3 gets the name bush101, the icon card101 and the place (3, 0, 0).
        const auto bush = data->BushEntity();
        BushMetaModel::Look look{"bush" + std::to_string(bush->EntityID()),
                                 std::make_shared<NamedIcon>("card" + std::to_string(bush->EntityID())),
                                 nullptr, nullptr};
        return std::make_shared<BushMetaModel>(
            data, look, data::OVVector3{static_cast<float>(data->Position()), 0.0f, 0.0f},
            bush->BerriesCountToRestore());
    }
};

class FakeSceneLoading : public FakeService<businesslogic::ISceneLoadingService> {
public:
    common::IEvent<data::GameStage>& OnSceneChanged() override { return _changed; }
    void LoadMainMenu() override {}
    // Notes the bush and changes no scene, so the garden stays open after a level load until the
    // test destroys it.
    void LoadLevel(std::shared_ptr<data::IBushMetaData> bush) override { levels.push_back(std::move(bush)); }
    void UpdateProcesses(const common::ILocator&) override {}
    void Init(std::shared_ptr<businesslogic::IAppContext>) override {}

    std::vector<std::shared_ptr<data::IBushMetaData>> levels;

private:
    common::Event<data::GameStage> _changed;
};

// Keeps the ad requests; the test decides how each ends.
class FakeAdService : public FakeService<businesslogic::IAdService> {
public:
    struct Request {
        data::AdType type;
        common::Action<> onComplete;
        common::Action<> onFail;
    };

    data::AdsTrackingConsentType AdsTrackingConsent() override {
        return data::AdsTrackingConsentType::POSITIVE;
    }
    void SetAdsTrackingConsent(data::AdsTrackingConsentType) override {}
    common::IEvent<common::Action<>>& AdsTrackingConsentRequired() override { return _consentRequired; }
    // The three ad events share one object that this class does not raise; the end of an ad is
    // told through the callbacks of its request.
    common::IEvent<>& OnAdRequested() override { return _events; }
    common::IEvent<>& OnAdDisplayed() override { return _events; }
    common::IEvent<>& OnAdFailed() override { return _events; }
    bool IsNativeConsent() const override { return false; }
    void Init(common::Action<>) override {}
    bool Initialized() const override { return true; }
    void ShowAd(data::AdType adType, common::Action<> onComplete, common::Action<> onFail) override {
        // Neither callback runs here. The request stays in the list after a test has called one,
        // so its index holds and a failed request can still be completed.
        requests.push_back({adType, std::move(onComplete), std::move(onFail)});
    }
    bool NeedToShowAd(data::AdType) override { return true; }

    std::vector<Request> requests;

private:
    common::Event<common::Action<>> _consentRequired;
    common::Event<> _events;
};

// Writes what a save would: every bush's regrowth moment as the garden holds it at the save.
class FakeGardenProfile : public main::test::FakeProfileService {
public:
    explicit FakeGardenProfile(std::shared_ptr<data::GardenEntity> savedGarden)
        : FakeProfileService(true, true), _garden(std::move(savedGarden)) {}
    void UpdateAndSave() override {
        // Replaces the previous save instead of adding to it, in the order the garden's map is
        // walked; the number of saves is counted separately.
        saved.clear();
        for (const auto& [id, bush] : _garden->BushesMetaData()) {
            saved.push_back(bush->RestoringTime());
        }
        ++saves;
    }
    std::vector<common::DateTime> saved;

private:
    std::shared_ptr<data::GardenEntity> _garden;
};

// The garden as the meta controller builds it: the application services (real regrowth arithmetic, a
// wall clock the test sets, a timer service the test advances) and the scene's factories.
struct FakeGarden {
    FakeGarden() {
        app->Add<businesslogic::IDebugService>(std::make_shared<businesslogic::DebugService>())
            .Add<businesslogic::IAppContext>(appContext)
            .Add<businesslogic::IDateTimeService>(dateTime)
            .Add<businesslogic::ITimerService>(timers)
            .Add<businesslogic::ISceneLoadingService>(sceneLoading)
            .Add<businesslogic::IAdService>(ads)
            .Add<businesslogic::IPlayerProfileService>(profile);
        // Built once the services above are registered, and registered itself before the bush
        // service is built, so each can find what came earlier in the locator.
        gardenService = std::make_shared<businesslogic::GardenService>(app);
        app->Add<businesslogic::IGardenService>(gardenService);
        app->Add<businesslogic::IBushService>(std::make_shared<businesslogic::BushService>(app));
        // The scene was made around the application locator while that was still empty. It holds
        // the same pointer, so services added since then are reachable through it.
        scene->Add<IMetaViewFactory>(metaViews)
            .Add<IGardenViewFactory>(gardenViews)
            .Add<IMetaBushViewFactory>(bushViews)
            .Add<IBushMetaModelFactory>(std::make_shared<FakeBushMetaModelFactory>())
            .Add<IGardenModelFactory>(std::make_shared<GardenModelFactory>());
    }
    // A copy would share the services by pointer, and its date service would go on reading the
    // clock of the original through the captured this. Deleting the copy rules out a move as well.
    FakeGarden(const FakeGarden&) = delete;
    FakeGarden& operator=(const FakeGarden&) = delete;

    // A bush on slot `position`, full `secondsToFull` from now.
    std::shared_ptr<data::BushMetaData> Plant(int entityID, std::shared_ptr<data::IBushEntity> bush,
                                              int position, double secondsToFull) {
        auto meta = std::make_shared<data::BushMetaData>(entityID, std::move(bush), position,
                                                         now + common::TimeSpan::FromSeconds(secondsToFull));
        // Goes straight into the garden's map and past the garden service, so it is meant for the
        // time before an adapter opens. A negative secondsToFull gives a moment in the past, a
        // bush already full.
        garden->BushesMetaData().Add(entityID, meta);
        return meta;
    }
    // Wall clock and game time move on together, as they do while the garden is open.
    void Wait(double seconds, double step = 0.1) {
        // Ten additions of 0.1 give just under 1.0, and the 1e-9 keeps such a remainder from
        // adding a step: Wait(4.0) makes 40. A wait that is no whole number of steps runs over,
        // 0.25 s taking three. The step must be above zero or the loop does not end.
        for (double done = 0.0; done < seconds - 1e-9; done += step) {
            // The clock goes first, so a timer that fires in this step reads the time at the
            // step's end.
            now = now + common::TimeSpan::FromSeconds(step);
            timers->Update(static_cast<float>(step));
        }
    }
    double Remaining(const data::IBushMetaData& bush) const {
        // Negative once the bush is full: planted with 25 s, it gives -5 after a wait of 30 s.
        return (bush.RestoringTime() - now).TotalSeconds();
    }

    // A fixed start, so results do not depend on the day of the run. Members are initialised in
    // the order of declaration, so garden must stay above metaContext and profile, metaContext
    // above appContext, and app above scene.
    common::DateTime now{2024, 5, 1, 12, 0, 0};
    std::shared_ptr<data::GardenEntity> garden = std::make_shared<data::GardenEntity>();
    std::shared_ptr<businesslogic::MetaContext> metaContext =
        std::make_shared<businesslogic::MetaContext>(std::make_shared<data::StorageEntity>(), garden);
    std::shared_ptr<businesslogic::AppContext> appContext =
        std::make_shared<businesslogic::AppContext>(metaContext);
    std::shared_ptr<businesslogic::DateTimeService> dateTime =
        std::make_shared<businesslogic::DateTimeService>([this] { return now; });
    std::shared_ptr<businesslogic::TimerService> timers = std::make_shared<businesslogic::TimerService>();
    std::shared_ptr<FakeSceneLoading> sceneLoading = std::make_shared<FakeSceneLoading>();
    std::shared_ptr<FakeAdService> ads = std::make_shared<FakeAdService>();
    std::shared_ptr<FakeGardenProfile> profile = std::make_shared<FakeGardenProfile>(garden);
    std::shared_ptr<data::SimpleLocator> app = std::make_shared<data::SimpleLocator>();
    std::shared_ptr<data::ComplexLocator> scene =
        std::make_shared<data::ComplexLocator>(std::vector<std::shared_ptr<common::ILocator>>{app});
    std::shared_ptr<businesslogic::GardenService> gardenService;
    std::shared_ptr<FakeMetaViewFactory> metaViews = std::make_shared<FakeMetaViewFactory>();
    std::shared_ptr<FakeGardenViewFactory> gardenViews = std::make_shared<FakeGardenViewFactory>();
    std::shared_ptr<FakeMetaBushViewFactory> bushViews = std::make_shared<FakeMetaBushViewFactory>();
};

} // namespace ov::adapter::fakes
