#pragma once

#include "adapter/tutorial/ICharacterSpeechView.h"
#include "main/tutorial/TutorialStepView.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

namespace ov::main {

class PictureLibrary;

// The character with a speech bubble; a tap anywhere on it continues. The first speech of a stage plays
// "Show" as it appears, the last plays "Hide" as it goes; the others come and go at once.
class CharacterSpeechView : public TutorialStepView, public virtual adapter::ICharacterSpeechView {
public:
    static constexpr const char* SHOW_ANIM_PARAM = "Show";
    static constexpr const char* HIDE_ANIM_PARAM = "Hide";

    engine::Image* characterImage = nullptr;
    engine::Text* message = nullptr;
    engine::Button* button = nullptr;
    // Loads the character's picture by its key.
    std::shared_ptr<PictureLibrary> pictures;
    // The small "tap to continue" line and its text key.
    engine::Text* continueText = nullptr;
    std::string continueKey;

    const char* Kind() const override { return "speech"; }

    void Init(std::shared_ptr<common::ILocator> locator, bool isFirstStep, bool isLastStep) override;
    void UpdateItem(const std::string& messageText, std::shared_ptr<data::IHaveIcon> icon) override;
    void Show() override;
    void Hide() override;
    std::optional<std::vector<std::shared_ptr<data::IOVTrigger>>> Triggers() override;

    const common::Action<>& OnClick() const override { return _onClick; }
    void SetOnClick(common::Action<> onClick) override { _onClick = std::move(onClick); }
    void Click() override;
    // The end of the "Hide" animation; nothing when the speech was shown again meanwhile.
    void EndHideAnimation();

protected:
    // The animation or Hide itself deactivates the object.
    void DeactivateObject() override {}

private:
    // A full-screen window takes the speech away at once, with no animation.
    void HideAtOnce();

    engine::Animator* _animator = nullptr;
    bool _hiding = false;
    common::Action<> _onClick;
};

} // namespace ov::main
