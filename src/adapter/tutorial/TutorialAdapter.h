#pragma once

#include "adapter/tutorial/ITutorialAdapter.h"
#include "adapter/tutorial/ITutorialStepAdapter.h"
#include "adapter/tutorial/ITutorialViewFactory.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "businesslogic/trigger/OVTrigger.h"
#include "common/event/Receiver.h"
#include "common/locator/ILocator.h"
#include "data/entity/ITutorialEntity.h"
#include "data/enums/GameStage.h"

#include <memory>
#include <optional>
#include <vector>

namespace ov::adapter {

// The tutorial of one scene: shows the steps of its stage in sequence, on their triggers and as
// follow-ups, and writes every step into the profile the moment it is shown. For a player who has passed
// the tutorial it stays inert.
class TutorialAdapter final : public ITutorialAdapter, public common::Receiver {
public:
    TutorialAdapter(std::shared_ptr<common::ILocator> locator, std::shared_ptr<data::ITutorialEntity> data,
                    data::GameStage gameStage);

    bool StartTutorial(common::Action<> onStartAction, common::Action<> onEndAction) override;
    void StopTutorial() override;
    void Destroy() override;

    std::shared_ptr<ITutorialStepView> View() const override { return nullptr; }
    std::shared_ptr<ITutorialModel> Model() const override { return _model; }

private:
    void BindStepTriggers();
    void UnbindStepTriggers();
    bool ShowTutorialStep(std::optional<int> stepID);
    bool IsStepPassed(int stepID) const;
    bool IsTutorialPassed() const;
    // Runs when the player taps a speech; the speech has hidden itself already.
    void ContinueAfterSpeech(const std::shared_ptr<const data::OVTutorialStep>& step, bool inSequence);

    std::vector<std::shared_ptr<ITutorialStepAdapter>> _stepAdapters;
    std::vector<businesslogic::OVTrigger> _registeredTriggers;
    std::shared_ptr<ITutorialModel> _model;
    std::shared_ptr<common::ILocator> _locator;
    data::GameStage _currentGameStage;
    std::shared_ptr<data::ITutorialEntity> _tutorial;
    common::Action<> _onEndAction;
    std::shared_ptr<ITutorialViewFactory> _viewFactory;
    std::shared_ptr<businesslogic::IPlayerProfileService> _playerProfileService;
};

} // namespace ov::adapter
