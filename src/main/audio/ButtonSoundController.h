#pragma once

#include "audio/IAudioService.h"
#include "common/event/Receiver.h"
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

#include <memory>
#include <optional>

namespace ov::main {

class AudioSoundSO;

// Plays a click sound whenever the button on the same object is clicked.
class ButtonSoundController : public engine::Component, public common::Receiver {
public:
    std::shared_ptr<AudioSoundSO> buttonSound;

    // Asks the scene's audio controller for the service (now or once it is ready), then InitButton.
    void Start() override;
    // Registers the click sound on the button exactly once, also after its listeners were cleared.
    void InitButton();
    void PlayButtonSound();

    bool HasAudioService() const { return _audioService != nullptr; }

private:
    void WarnNoService() const;

    std::shared_ptr<audio::IAudioService> _audioService;
    std::optional<engine::UiEvent<>::ListenerId> _listener;
};

} // namespace ov::main
