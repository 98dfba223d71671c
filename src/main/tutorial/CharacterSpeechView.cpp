/*
 * Fills the speech bubble, passes a tap on to the stored action, and runs the show and hide of the
 * speech. Init looks up the animator, so it must come before Show and Hide for the animations to
 * play. Leaving the last step takes two parts: Hide starts the animation and sets _hiding, and
 * EndHideAnimation deactivates the object once it has finished.
 */
#include "main/tutorial/CharacterSpeechView.h"

#include "businesslogic/trigger/OVTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main/content/SpriteReference.h"
#include "main/menu/PictureLibrary.h"

namespace ov::main {

void CharacterSpeechView::Init(std::shared_ptr<common::ILocator> locator, bool isFirstStep, bool isLastStep) {
    TutorialStepView::Init(std::move(locator), isFirstStep, isLastStep);
    _animator = gameObject().GetComponent<engine::Animator>();
}

void CharacterSpeechView::UpdateItem(const std::string& messageText, std::shared_ptr<data::IHaveIcon> icon) {
    if (message != nullptr && _i18nService != nullptr) {
        message->SetText(_i18nService->GetLocalizedTextByKey(messageText));
    }
    if (continueText != nullptr && _i18nService != nullptr) {
        continueText->SetText(_i18nService->GetLocalizedTextByKey(continueKey));
    }
    if (characterImage != nullptr && icon != nullptr && pictures != nullptr) {
        if (const auto sprite = icon->GetIcon<SpriteReference>()) {
            characterImage->SetTexture(pictures->Load(sprite->key));
        }
    }
    if (button != nullptr) {
        button->onClick.ReplaceListeners(*this, [this] { Click(); });
    }
}

void CharacterSpeechView::Click() {
    if (_onClick) {
        _onClick();
    }
}

void CharacterSpeechView::Show() {
    // Cancels a hide still playing, so that its late EndHideAnimation cannot deactivate the speech
    // now on show.
    _hiding = false;
    TutorialStepView::Show();
    if (_isFirstStep && _animator != nullptr) {
        _animator->SetTrigger(SHOW_ANIM_PARAM);
    }
}

void CharacterSpeechView::Hide() {
    TutorialStepView::Hide();
    // The base call fires the hide event but switches nothing off, as DeactivateObject is empty
    // here. The object may be inactive already, or a handler may have destroyed it, and then there
    // is nothing to animate.
    if (IsHidden()) {
        return;
    }
    if (_isLastStep && _animator != nullptr) {
        _hiding = true;
        _animator->SetTrigger(HIDE_ANIM_PARAM);
    } else {
        gameObject().SetActive(false);
    }
}

void CharacterSpeechView::EndHideAnimation() {
    if (_hiding && !IsDestroyed()) {
        _hiding = false;
        gameObject().SetActive(false);
    }
}

void CharacterSpeechView::HideAtOnce() {
    TutorialStepView::Hide();
    if (!IsHidden()) {
        gameObject().SetActive(false);
    }
}

std::optional<std::vector<std::shared_ptr<data::IOVTrigger>>> CharacterSpeechView::Triggers() {
    if (!_triggers.has_value()) {
        // These take the place of the base's ON_NEXT_STEP trigger, so this list does not hide the
        // speech on a next step.
        const auto hide = common::Action<>::Bind(this, &CharacterSpeechView::HideAtOnce);
        _triggers = std::vector<std::shared_ptr<data::IOVTrigger>>{
            std::make_shared<businesslogic::OVTrigger>(data::TriggerType::ON_SHOW_FULLSCREEN, hide),
            std::make_shared<businesslogic::OVTrigger>(data::TriggerType::ON_CLOSE_FULLSCREEN, hide)};
    }
    return _triggers;
}

} // namespace ov::main
