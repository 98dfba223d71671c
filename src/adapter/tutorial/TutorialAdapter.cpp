/*
 * Runs the tutorial of one stage. The constructor builds the model and binds each step that has a
 * trigger; StartTutorial opens the sequence, and triggers, follow-ups and speech taps all lead to
 * ShowTutorialStep. That method takes a step from the model, checks it against the profile and the
 * stage, records it and creates its views. A refused step ends in StopTutorial, which hides
 * whatever is on screen but leaves the triggers bound until Destroy.
 */
#include "adapter/tutorial/TutorialAdapter.h"

#include "adapter/tutorial/CharacterSpeechAdapter.h"
#include "adapter/tutorial/ITutorialModelFactory.h"
#include "adapter/tutorial/TutorialStepAdapter.h"
#include "businesslogic/trigger/ITriggerService.h"
#include "data/entity/ICharacterSpeechEntity.h"

#include <algorithm>
#include <utility>

namespace ov::adapter {

TutorialAdapter::TutorialAdapter(std::shared_ptr<common::ILocator> locator,
                                 std::shared_ptr<data::ITutorialEntity> data, data::GameStage gameStage)
    : _locator(std::move(locator)), _currentGameStage(gameStage), _tutorial(std::move(data)) {
    _playerProfileService = _locator->Get<businesslogic::IPlayerProfileService>();
    // For a passed tutorial _model stays null and no trigger is bound; StartTutorial relies on
    // that null check.
    if (IsTutorialPassed()) {
        return;
    }
    _viewFactory = _locator->Get<ITutorialViewFactory>();
    _model = _locator->Get<ITutorialModelFactory>()->Create(_tutorial);
    BindStepTriggers();
}

bool TutorialAdapter::IsTutorialPassed() const {
    return _tutorial == nullptr || _playerProfileService->IsTutorialPassed(*_tutorial);
}

void TutorialAdapter::BindStepTriggers() {
    const auto triggerService = _locator->Get<businesslogic::ITriggerService>();
    for (const auto& [id, step] : _model->Steps()) {
        // Without a trigger, a step is reached only through the sequence or as a follow-up.
        if (step->step->TriggerID() == data::TriggerType::NULL_) {
            continue;
        }
        // A plain copy, since a C++17 lambda cannot capture a structured binding.
        const int stepID = id;
        _registeredTriggers.emplace_back(
            step->step->TriggerID(),
            common::Action<>::From(*this, [this, stepID] { ShowTutorialStep(stepID); }));
        // The stored trigger is the one registered, so UnbindStepTriggers can hand the bus the
        // same trigger and action.
        triggerService->RegisterTrigger(_registeredTriggers.back());
    }
}

void TutorialAdapter::UnbindStepTriggers() {
    if (_registeredTriggers.empty()) {
        return;
    }
    const auto triggerService = _locator->Get<businesslogic::ITriggerService>();
    for (const businesslogic::OVTrigger& trigger : _registeredTriggers) {
        triggerService->UnregisterTrigger(trigger);
    }
}

bool TutorialAdapter::StartTutorial(common::Action<> onStartAction, common::Action<> onEndAction) {
    if (_model == nullptr || IsTutorialPassed()) {
        return false;
    }
    // Stored before the first step is shown, because a tap on a speech reads it.
    _onEndAction = std::move(onEndAction);
    if (!ShowTutorialStep(std::nullopt)) {
        return false;
    }
    if (onStartAction) {
        onStartAction();
    }
    return true;
}

// Reads the profile afresh, unlike the model's steps, which were filtered once at creation. A
// missing list counts as nothing passed.
bool TutorialAdapter::IsStepPassed(int stepID) const {
    const auto passed = _playerProfileService->PlayerProfile()->TutorialPassedSteps();
    return passed != nullptr && std::find(passed->begin(), passed->end(), stepID) != passed->end();
}

bool TutorialAdapter::ShowTutorialStep(std::optional<int> stepID) {
    const auto step = _model->GetTutorialStep(stepID);
    // The model returns a step asked for by ID even if it was taken before, so the profile check
    // stops repeats: if a trigger shows step 7 and is raised again, 7 is already recorded and the
    // second call only hides the steps on screen.
    if (step == nullptr || IsStepPassed(step->step->EntityID()) || step->stage != _currentGameStage) {
        StopTutorial();
        return false;
    }
    // Both answers describe the model's current step, so they are read after GetTutorialStep has
    // set it.
    const bool isFirst = _model->IsFirstStep();
    const bool isLast = _model->IsLastStep();
    std::shared_ptr<TutorialStepAdapter> stepAdapter;
    if (const auto speech = std::dynamic_pointer_cast<data::ICharacterSpeechEntity>(step->step)) {
        // Only a step asked for without an ID belongs to the sequence; triggered steps and
        // follow-ups do not advance it when tapped.
        const bool inSequence = !stepID.has_value();
        stepAdapter = std::make_shared<CharacterSpeechAdapter>(
            _locator, speech,
            common::Action<>::From(*this,
                                   [this, step, inSequence] { ContinueAfterSpeech(step, inSequence); }),
            isFirst, isLast);
    } else {
        stepAdapter = std::make_shared<TutorialStepAdapter>(_locator, step->step, isFirst, isLast);
    }
    // Presenters gather here until StopTutorial; a tapped speech stays listed although its view is
    // hidden.
    _stepAdapters.push_back(stepAdapter);
    // Recorded and saved before the player can react, so a step is never shown twice.
    _playerProfileService->UpdateTutorialSteps(step->step->EntityID());
    stepAdapter->CreateViews();
    return true;
}

void TutorialAdapter::ContinueAfterSpeech(const std::shared_ptr<const data::OVTutorialStep>& step,
                                          bool inSequence) {
    // The trigger is raised before the follow-up is shown, so its listeners run while the
    // follow-up's presenter does not exist yet.
    if (step->step->NextStep() != nullptr) {
        _locator->Get<businesslogic::ITriggerService>()->RaiseTrigger(
            businesslogic::OVTrigger(data::TriggerType::ON_NEXT_STEP));
        ShowTutorialStep(step->step->NextStep()->EntityID());
    }
    // The end action runs only when a speech of the sequence was tapped and no further step could
    // be shown.
    if (inSequence && !ShowTutorialStep(std::nullopt) && _onEndAction) {
        _onEndAction();
    }
}

void TutorialAdapter::StopTutorial() {
    // A copy: a step presenter's views may call back into this presenter while they hide.
    const auto stepAdapters = std::move(_stepAdapters);
    _stepAdapters.clear();
    for (const auto& stepAdapter : stepAdapters) {
        stepAdapter->Destroy();
    }
}

void TutorialAdapter::Destroy() {
    // Unbinding comes first, so a trigger raised while the views hide cannot open a new step.
    UnbindStepTriggers();
    StopTutorial();
}

} // namespace ov::adapter
