#include "main/content/TutorialSettingsSO.h"

#include <utility>

namespace ov::main {

TutorialSettingsSO::TutorialSettingsSO(std::string assetName) : BaseEntitySO(std::move(assetName)) {}

const data::OrderedMap<int, data::OVTutorialStep>& TutorialSettingsSO::Steps() {
    if (_steps.has_value()) {
        return *_steps;
    }
    _steps.emplace();
    for (const Stage2StepsSettings& stageSteps : _settings) {
        for (const std::shared_ptr<CharacterSpeechSO>& step : stageSteps.steps) {
            _steps->Add(step->EntityID(), data::OVTutorialStep(stageSteps.stage, step));
        }
    }
    for (const Stage2StepSettings& eventStep : _eventDependentStepsSettings) {
        if (!_steps->Contains(eventStep.step->EntityID())) {
            _steps->Add(eventStep.step->EntityID(), data::OVTutorialStep(eventStep.stage, eventStep.step));
        }
    }
    return *_steps;
}

} // namespace ov::main
