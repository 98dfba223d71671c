#pragma once

#include "adapter/tutorial/ICharacterSpeechModel.h"
#include "adapter/tutorial/ICharacterSpeechView.h"
#include "adapter/tutorial/TutorialStepAdapter.h"
#include "data/entity/ICharacterSpeechEntity.h"

#include <memory>

namespace ov::adapter {

// A speech step: fills the speech view with the message and the picture and continues the tutorial when
// the player taps it.
class CharacterSpeechAdapter final : public TutorialStepAdapter {
public:
    CharacterSpeechAdapter(std::shared_ptr<common::ILocator> locator,
                           std::shared_ptr<data::ICharacterSpeechEntity> data, common::Action<> onClickAction,
                           bool isFirstStep, bool isLastStep);

    // Made through ICharacterSpeechModelFactory on first read.
    std::shared_ptr<ITutorialStepModel> Model() const override;

protected:
    void InitView(const std::shared_ptr<ITutorialStepView>& view) override;

private:
    std::shared_ptr<ICharacterSpeechModel> SpeechModel() const;
    void ProcessClick();

    std::shared_ptr<ICharacterSpeechView> _view;
    mutable std::shared_ptr<ICharacterSpeechModel> _model;
    common::Action<> _onClickAction;
};

} // namespace ov::adapter
