/*
 * Collects tutorial steps from two authored lists, steps in stage sequences and steps shown by a
 * trigger, into one map keyed by entity ID. The field tables fill the lists first; Steps() merges
 * them once and returns the same map from then on, so later changes to the lists would not show.
 */
#include "main/content/TutorialSettingsSO.h"

#include "main/content/FieldTable.h"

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
        // The sequences go in first and win: an event step with ID 12 is dropped when a sequence
        // step already has ID 12, and of two event steps sharing an ID the first stays.
        if (!_steps->Contains(eventStep.step->EntityID())) {
            _steps->Add(eventStep.step->EntityID(), data::OVTutorialStep(eventStep.stage, eventStep.step));
        }
    }
    return *_steps;
}

namespace {

const FieldTable<Stage2StepsSettings>& StageFields() {
    static const FieldTable<Stage2StepsSettings> table =
        FieldTable<Stage2StepsSettings>()
            .Enum("stage", &Stage2StepsSettings::stage, false)
            .References("steps", &Stage2StepsSettings::steps, "character speech step");
    return table;
}

const FieldTable<Stage2StepSettings>& EventFields() {
    static const FieldTable<Stage2StepSettings> table =
        FieldTable<Stage2StepSettings>()
            .Enum("stage", &Stage2StepSettings::stage, false)
            .Reference("step", &Stage2StepSettings::step, "tutorial step");
    return table;
}

} // namespace

const FieldTable<TutorialSettingsSO>& TutorialSettingsSO::Fields() {
    static const FieldTable<TutorialSettingsSO> table =
        FieldTable<TutorialSettingsSO>()
            .Objects("settings", &TutorialSettingsSO::_settings, StageFields())
            .Objects<Stage2StepSettings, Stage2StepSettings>(
                "_eventDependentStepsSettings", &TutorialSettingsSO::_eventDependentStepsSettings,
                EventFields(), {}, [](Stage2StepSettings& event) -> std::optional<Stage2StepSettings> {
                    // Gives nothing for an event without a step, since Steps() dereferences the
                    // step of each entry it finds.
                    return event.step != nullptr ? std::optional(std::move(event)) : std::nullopt;
                });
    return table;
}

} // namespace ov::main
