/*
 * Presents a speech step: the model is made on first use, InitView fills the view from it and
 * binds the tap, and a tap hides the view and then runs the action given by the creator.
 */
#include "adapter/tutorial/CharacterSpeechAdapter.h"

#include "adapter/tutorial/ICharacterSpeechModelFactory.h"

#include <utility>

namespace ov::adapter {

CharacterSpeechAdapter::CharacterSpeechAdapter(std::shared_ptr<common::ILocator> locator,
                                               std::shared_ptr<data::ICharacterSpeechEntity> data,
                                               common::Action<> onClickAction, bool isFirstStep,
                                               bool isLastStep)
    : TutorialStepAdapter(std::move(locator), data, isFirstStep, isLastStep),
      _onClickAction(std::move(onClickAction)) {}

std::shared_ptr<ICharacterSpeechModel> CharacterSpeechAdapter::SpeechModel() const {
    // A null result is not remembered: the next read asks the factory again.
    if (_model == nullptr) {
        _model = _locator->Get<ICharacterSpeechModelFactory>()->Create(
            std::dynamic_pointer_cast<data::ICharacterSpeechEntity>(StepEntity()));
    }
    return _model;
}

std::shared_ptr<ITutorialStepModel> CharacterSpeechAdapter::Model() const {
    return SpeechModel();
}

void CharacterSpeechAdapter::InitView(const std::shared_ptr<ITutorialStepView>& view) {
    auto speech = std::dynamic_pointer_cast<ICharacterSpeechView>(view);
    // A view of another kind is left untouched and gets no tap handler.
    if (speech == nullptr) {
        return;
    }
    _view = speech;
    const auto model = SpeechModel();
    if (model != nullptr) {
        speech->UpdateItem(model->Message(), model->IconHolder());
    }
    speech->SetOnClick(common::Action<>::Bind(this, &CharacterSpeechAdapter::ProcessClick));
}

void CharacterSpeechAdapter::ProcessClick() {
    // Hide comes first because the action may show the next step, and the view factory can reuse
    // this same view for it; hiding afterwards would hide that step.
    if (_view != nullptr) {
        _view->Hide();
    }
    if (_onClickAction) {
        _onClickAction();
    }
}

} // namespace ov::adapter
