#pragma once

#include "data/entity/ITutorialEntity.h"
#include "data/enums/GameStage.h"
#include "main/content/BaseEntitySO.h"
#include "main/content/CharacterSpeechSO.h"
#include "main/content/TutorialStepSO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ov::main {

template <typename T> class FieldTable;

// The speech steps of one stage, shown in sequence.
struct Stage2StepsSettings {
    data::GameStage stage = data::GameStage::NULL_;
    std::vector<std::shared_ptr<CharacterSpeechSO>> steps;
};

// One step shown by its trigger.
struct Stage2StepSettings {
    data::GameStage stage = data::GameStage::NULL_;
    std::shared_ptr<TutorialStepSO> step;
};

// The tutorial's steps of both scenes. With no steps at all the tutorial counts as passed.
class TutorialSettingsSO : public BaseEntitySO, public virtual data::ITutorialEntity {
public:
    // The fields content files give this asset.
    static const FieldTable<TutorialSettingsSO>& Fields();

    explicit TutorialSettingsSO(std::string assetName);

    // Built on first read: the sequence steps (a repeated ID throws std::invalid_argument), then the
    // event-dependent steps whose IDs are not taken yet.
    const data::OrderedMap<int, data::OVTutorialStep>& Steps() override;

    const std::vector<Stage2StepsSettings>& Settings() const { return _settings; }
    const std::vector<Stage2StepSettings>& EventDependentStepsSettings() const {
        return _eventDependentStepsSettings;
    }

private:
    std::vector<Stage2StepsSettings> _settings;
    std::vector<Stage2StepSettings> _eventDependentStepsSettings;
    std::optional<data::OrderedMap<int, data::OVTutorialStep>> _steps;
};

} // namespace ov::main
