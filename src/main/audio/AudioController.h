#pragma once

#include "audio/IAudioService.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "common/event/Event.h"
#include "common/locator/ILocator.h"
#include "engine/core/Component.h"
#include "main/audio/AudioSettingsSO.h"
#include "main/audio/IAudioMenu.h"

#include <memory>

namespace ov::main {

class AudioSoundPlayer;

// Creates the audio service on the application's object, applies the player's sound and music switches
// from the profile and wires the menu's sound and music buttons to them.
class AudioController : public engine::Component {
public:
    using ServiceReady = common::Action<std::shared_ptr<audio::IAudioService>>;

    // What the editor sets: the settings and the three players (scene objects that live as long as this one).
    void Configure(std::shared_ptr<AudioSettingsSO> audioSettings, AudioSoundPlayer& soundPlayer,
                   AudioSoundPlayer& loopSoundPlayer, AudioSoundPlayer& musicPlayer);

    // Looks up IPlayerProfileService in the locator. Without a menu (a build that has none yet) only the
    // switches are applied. Throws std::logic_error when not configured.
    std::shared_ptr<audio::IAudioService> Init(std::shared_ptr<common::ILocator> locator,
                                               IAudioMenu* mainMenu);
    // Pushes the profile's switches into the service.
    void UpdateVolume();
    // At once when the service exists, else when Init finishes.
    void GetAudioServiceAsync(ServiceReady onServiceReady);

    const std::shared_ptr<audio::IAudioService>& AudioService() const { return _audioService; }

private:
    std::shared_ptr<AudioSettingsSO> _audioSettings;
    std::shared_ptr<AudioSoundPlayer> _soundPlayer;
    std::shared_ptr<AudioSoundPlayer> _loopSoundPlayer;
    std::shared_ptr<AudioSoundPlayer> _musicPlayer;
    std::shared_ptr<audio::IAudioService> _audioService;
    std::shared_ptr<businesslogic::IPlayerProfileService> _playerProfileService;
    common::Event<> _onServiceReady;
};

} // namespace ov::main
