#pragma once

#include "audio/IAudioService.h"
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

#include <memory>
#include <optional>

namespace ov::main {

class AudioSoundSO;

// Plays a click sound whenever the button on the same object is clicked.
class ButtonSoundController : public engine::Component {
public:
    // The sound asset every button of the game clicks with.
    static constexpr const char* CLICK_SOUND = "ButtonClickSound";

    std::shared_ptr<AudioSoundSO> buttonSound;

    // Puts a controller with the sound on every button below root (inactive ones too) that has none yet.
    // A sound that is not an AudioSoundSO (or none) gives silent controllers.
    static void AddToButtons(engine::GameObject& root, const std::shared_ptr<audio::IAudioSound>& sound);

    // Asks the scene's audio controller for the service (now or once it is ready), then InitButton.
    void Start() override;
    // Registers the click sound on the button exactly once. It is part of the button's template, so code
    // that replaces the button's listeners (a window wiring its action) keeps it.
    void InitButton();
    void PlayButtonSound();

    bool HasAudioService() const { return _audioService != nullptr; }

private:
    void WarnNoService() const;

    std::shared_ptr<audio::IAudioService> _audioService;
    std::optional<engine::UiEvent<>::ListenerId> _listener;
};

} // namespace ov::main
