/*
 * Gives tutorial tests a small in-memory world in which tutorial code runs without a screen, a
 * saved profile or real asset loading. TutorialWorld puts the fakes and a real TriggerService into
 * one SimpleLocator, then creates the real TutorialModelFactory over that locator. Its Speech and
 * Step helpers fill the tutorial and Raise sends a trigger over the bus. The view factory's map
 * and the profile's savedSteps then show what came of it. Test and tested code share these objects
 * through shared_ptr, so results are read straight from the fakes' public fields.
 */
#pragma once

#include "adapter/tutorial/CharacterSpeechModel.h"
#include "adapter/tutorial/ICharacterSpeechModelFactory.h"
#include "adapter/tutorial/ICharacterSpeechView.h"
#include "adapter/tutorial/ITutorialViewFactory.h"
#include "adapter/tutorial/TutorialModelFactory.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "businesslogic/trigger/OVTrigger.h"
#include "businesslogic/trigger/TriggerService.h"
#include "common/event/Event.h"
#include "common/event/Receiver.h"
#include "data/entity/ICharacterSpeechEntity.h"
#include "data/entity/ITriggerListener.h"
#include "data/locator/SimpleLocator.h"
#include "data/profile/PlayerProfileEntity.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ov::adapter::tutorial::fakes {

// The interface is a virtual base so that the overrides here also serve FakeSpeech, which inherits
// EntityID() a second time through the speech interface and adds no override of its own.
class FakeStep : public virtual data::ITutorialStepEntity {
public:
    // The successor is fixed at construction, so a chain has to be built from its last step
    // backwards.
    FakeStep(int id, data::TriggerType trigger, std::shared_ptr<data::ITutorialStepEntity> next)
        : _id(id), _trigger(trigger), _next(std::move(next)) {}
    int EntityID() const override { return _id; }
    data::TriggerType TriggerID() const override { return _trigger; }
    std::shared_ptr<data::ITutorialStepEntity> NextStep() const override { return _next; }

private:
    int _id;
    data::TriggerType _trigger;
    std::shared_ptr<data::ITutorialStepEntity> _next;
};

class FakeSpeech : public FakeStep, public virtual data::ICharacterSpeechEntity {
public:
    using FakeStep::FakeStep;
};

// Steps in the order they were authored; the map is built as the settings asset builds it.
class FakeTutorial : public data::ITutorialEntity {
public:
    void Add(data::GameStage stage, std::shared_ptr<data::ITutorialStepEntity> step) {
        // The id is read before the step is moved. Within one call the order in which arguments
        // are evaluated is not fixed, so the pointer could already be empty when it is asked for
        // its id.
        const int id = step->EntityID();
        _steps.Add(id, data::OVTutorialStep(stage, std::move(step)));
    }
    const data::OrderedMap<int, data::OVTutorialStep>& Steps() override { return _steps; }
    int EntityID() const override { return 1; }

private:
    data::OrderedMap<int, data::OVTutorialStep> _steps;
};

// The profile's tutorial calls as the real service makes them, counting the saves.
class FakeProfileService : public businesslogic::IPlayerProfileService {
public:
    std::shared_ptr<data::IPlayerProfileEntity> PlayerProfile() const override { return profile; }
    data::AdsTrackingConsentType AdsTrackingConsent() const override { return {}; }
    void SetAdsTrackingConsent(data::AdsTrackingConsentType) override {}
    bool PrivacyPolicyConsent() const override { return false; }
    void SetPrivacyPolicyConsent(bool) override {}
    // Compares counts, not ids: a tutorial of three steps is passed once three ids are stored,
    // whichever they are. An empty tutorial is passed from the start, since 0 >= 0.
    bool IsTutorialPassed(data::ITutorialEntity& tutorial) const override {
        return profile->TutorialPassedSteps()->size() >= tutorial.Steps().Count();
    }
    // Stores a copy of the list, so earlier snapshots keep their content when more steps are
    // passed.
    void SaveProfile() override { savedSteps.push_back(*profile->TutorialPassedSteps()); }
    void UpdateProfileWithCurrentData() override {}
    std::vector<std::shared_ptr<IngredientAmount>> GetStorageData() const override { return {}; }
    std::shared_ptr<data::IGardenEntity> GetGardenData() const override { return nullptr; }
    const std::vector<data::SerializableBushMetaData>& GetUnknownBushes() const override { return unknown; }
    std::string GetPlayerProfileLocale() const override { return "en"; }
    void ToggleSound() override {}
    void ToggleMusic() override {}
    void UpdateAndSave() override {}
    // A step that is already stored is neither added nor saved again. Passing 1, 4 and 1 leaves
    // two snapshots, {1} and {1, 4}.
    void UpdateTutorialSteps(int stepID) override {
        auto steps = profile->TutorialPassedSteps();
        if (std::find(steps->begin(), steps->end(), stepID) == steps->end()) {
            steps->push_back(stepID);
            SaveProfile();
        }
    }
    void SaveRewardedGoldDelay(std::int64_t) override {}
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}

    // The list of passed steps is set right away because the methods above dereference it without
    // a null check.
    std::shared_ptr<data::PlayerProfileEntity> profile = [] {
        auto entity = std::make_shared<data::PlayerProfileEntity>();
        entity->SetTutorialPassedSteps(std::make_shared<std::vector<int>>());
        return entity;
    }();
    // The passed steps at every save, in order.
    std::vector<std::vector<int>> savedSteps;
    // GetUnknownBushes() returns a reference, so it needs a member that outlives the call.
    std::vector<data::SerializableBushMetaData> unknown;
};

// A step view that records what was done to it; a speech view hides on full-screen windows, any other on
// ON_NEXT_STEP, as the game's views do.
class FakeStepView : public virtual ITutorialStepView,
                     public data::ITriggerListener,
                     public common::Receiver {
public:
    // The flag has one effect: it picks the trigger that Triggers() reacts to.
    explicit FakeStepView(bool speech) : _speech(speech) {}

    void Init(std::shared_ptr<common::ILocator>, bool isFirstStep, bool isLastStep) override {
        first = isFirstStep;
        last = isLastStep;
    }
    // Listeners run before the flag changes, so a handler that asks IsHidden() during the first
    // show still gets true.
    void Show() override {
        _onShow.Invoke();
        shown = true;
    }
    // As in Show(), the event comes before the flag. There is no guard, so hiding a hidden view
    // raises OnHide again.
    void Hide() override {
        _onHide.Invoke();
        shown = false;
    }
    bool IsHidden() const override { return !shown; }
    common::IEvent<>& OnShow() override { return _onShow; }
    common::IEvent<>& OnHide() override { return _onHide; }
    common::IEvent<>& OnDestroyEvent() override { return _onDestroy; }
    // The trigger's action is this view's own Hide, so it also raises OnHide when it runs. Each
    // call builds new trigger objects; code that has to unregister one must keep the list it was
    // given.
    std::optional<std::vector<std::shared_ptr<data::IOVTrigger>>> Triggers() override {
        const auto hide = common::Action<>::Bind(this, &FakeStepView::Hide);
        if (_speech) {
            return std::vector<std::shared_ptr<data::IOVTrigger>>{
                std::make_shared<businesslogic::OVTrigger>(data::TriggerType::ON_SHOW_FULLSCREEN, hide)};
        }
        return std::vector<std::shared_ptr<data::IOVTrigger>>{
            std::make_shared<businesslogic::OVTrigger>(data::TriggerType::ON_NEXT_STEP, hide)};
    }

    bool shown = false;
    bool first = false;
    bool last = false;

private:
    bool _speech;
    common::Event<> _onShow;
    common::Event<> _onHide;
    common::Event<> _onDestroy;
};

class FakeSpeechView : public FakeStepView, public ICharacterSpeechView {
public:
    FakeSpeechView() : FakeStepView(true) {}
    // Keeps the text for the test to read and ignores the icon.
    void UpdateItem(const std::string& messageText, std::shared_ptr<data::IHaveIcon>) override {
        message = messageText;
    }
    const common::Action<>& OnClick() const override { return _onClick; }
    void SetOnClick(common::Action<> onClick) override { _onClick = std::move(onClick); }
    // Plays the player's tap by running the action last given to SetOnClick, so that has to be set
    // first.
    void Click() override { _onClick(); }

    std::string message;

private:
    common::Action<> _onClick;
};

// One view per step, reported at once, or held back until Complete() when `deferred` is set.
class FakeViewFactory : public ITutorialViewFactory {
public:
    void CreateAsync(std::shared_ptr<data::ITutorialStepEntity> data,
                     common::Action<std::shared_ptr<ITutorialStepView>> onViewCreated) override {
        std::shared_ptr<FakeStepView> view;
        // The step's dynamic type chooses the view: a FakeSpeech gets a speech view, a plain
        // FakeStep the general one.
        if (std::dynamic_pointer_cast<data::ICharacterSpeechEntity>(data) != nullptr) {
            view = std::make_shared<FakeSpeechView>();
        } else {
            view = std::make_shared<FakeStepView>(false);
        }
        // Entered before the callback runs, so a view can be looked up even while its creation is
        // held back. A second request for the same id replaces the first view here.
        views[data->EntityID()] = view;
        if (deferred) {
            _pending.emplace_back(view, std::move(onViewCreated));
        } else {
            onViewCreated(view);
        }
    }
    data::OVVector3 GetFocusPosition(const data::ITutorialStepEntity&) const override { return {}; }
    bool SetViewTarget(ITutorialStepView&, const data::ITutorialStepEntity&) const override { return false; }

    void Complete() {
        // The list is moved out first because a callback may call CreateAsync, and growing the
        // vector during the loop would invalidate its iterators. Requests made that way while
        // deferred is set wait for the next Complete().
        auto pending = std::move(_pending);
        for (auto& [view, callback] : pending) {
            callback(view);
        }
    }
    // The run ends with the loads still pending: they never finish, and what they held goes.
    void Abandon() { _pending.clear(); }
    // Null means either that no view was requested for this id or that its view is not a speech
    // view.
    std::shared_ptr<FakeSpeechView> Speech(int id) const {
        const auto found = views.find(id);
        return found == views.end() ? nullptr : std::dynamic_pointer_cast<FakeSpeechView>(found->second);
    }
    // The steps whose views are on screen.
    std::vector<int> Shown() const {
        // The ids come out in ascending order, as the map keeps them, not in the order of showing.
        std::vector<int> ids;
        for (const auto& [id, view] : views) {
            if (view->shown) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    // Looked at when a request arrives. Clearing it later does not deliver what is already
    // pending.
    bool deferred = false;
    std::map<int, std::shared_ptr<FakeStepView>> views;

private:
    std::vector<std::pair<std::shared_ptr<FakeStepView>, common::Action<std::shared_ptr<ITutorialStepView>>>>
        _pending;
};

class FakeSpeechModelFactory : public ICharacterSpeechModelFactory {
public:
    std::shared_ptr<ICharacterSpeechModel>
    Create(std::shared_ptr<data::ICharacterSpeechEntity> data) override {
        // The id goes into the text, so step 4 gets "speech.4" and a test can tell which model it
        // sees.
        return std::make_shared<CharacterSpeechModel>(nullptr, "speech." + std::to_string(data->EntityID()));
    }
};

// The tutorial's collaborators: the real trigger bus and model factory, fakes for the rest.
struct TutorialWorld {
    TutorialWorld() {
        locator->Add<businesslogic::IPlayerProfileService>(profile)
            .Add<businesslogic::ITriggerService>(triggers)
            .Add<ITutorialViewFactory>(views)
            .Add<ICharacterSpeechModelFactory>(std::make_shared<FakeSpeechModelFactory>());
        // Registered last, when the other four services are already in the locator it receives.
        locator->Add<ITutorialModelFactory>(std::make_shared<TutorialModelFactory>(locator));
    }

    // Returns the step so that it can be the next of another. The later step of a chain is
    // therefore added first: create 4, then 1 with 4 as its successor.
    std::shared_ptr<data::ITutorialStepEntity>
    Speech(data::GameStage stage, int id, std::shared_ptr<data::ITutorialStepEntity> next = nullptr,
           data::TriggerType trigger = data::TriggerType::NULL_) {
        auto step = std::make_shared<FakeSpeech>(id, trigger, std::move(next));
        tutorial->Add(stage, step);
        return step;
    }
    std::shared_ptr<data::ITutorialStepEntity> Step(data::GameStage stage, int id,
                                                    data::TriggerType trigger) {
        auto step = std::make_shared<FakeStep>(id, trigger, nullptr);
        tutorial->Add(stage, step);
        return step;
    }
    // The raised trigger carries a type and no action; what happens is up to the listeners on the
    // bus.
    void Raise(data::TriggerType type) { triggers->RaiseTrigger(businesslogic::OVTrigger(type)); }
    // Returns a copy, so a result taken earlier does not change as the tutorial goes on.
    std::vector<int> Passed() const { return *profile->profile->TutorialPassedSteps(); }

    // Must stay above triggers, whose initialiser uses it: members are initialised in the order of
    // declaration.
    std::shared_ptr<data::SimpleLocator> locator = std::make_shared<data::SimpleLocator>();
    std::shared_ptr<FakeProfileService> profile = std::make_shared<FakeProfileService>();
    std::shared_ptr<businesslogic::TriggerService> triggers =
        std::make_shared<businesslogic::TriggerService>(locator);
    std::shared_ptr<FakeViewFactory> views = std::make_shared<FakeViewFactory>();
    std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
};

} // namespace ov::adapter::tutorial::fakes
