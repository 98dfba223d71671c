/*
 * Connects the player profile's sound switches to the audio service. Configure must come first;
 * Init then builds the service from the stored settings and players, applies the switches and
 * calls back those who asked for the service early. After that, UpdateVolume carries each change
 * from the profile to the service.
 */
#include "main/audio/AudioController.h"

#include "audio/impl/AudioService.h"
#include "audio/impl/AudioVolumeSettings.h"
#include "main/audio/AudioSoundPlayer.h"

#include <stdexcept>

namespace ov::main {

namespace {

std::shared_ptr<AudioSoundPlayer> Shared(AudioSoundPlayer& player) {
    // The base returns a pointer to its own type; the cast is sound because the argument already
    // is an AudioSoundPlayer, and ownership stays shared.
    return std::static_pointer_cast<AudioSoundPlayer>(player.shared_from_this());
}

} // namespace

void AudioController::Configure(std::shared_ptr<AudioSettingsSO> audioSettings, AudioSoundPlayer& soundPlayer,
                                AudioSoundPlayer& loopSoundPlayer, AudioSoundPlayer& musicPlayer) {
    _audioSettings = std::move(audioSettings);
    _soundPlayer = Shared(soundPlayer);
    _loopSoundPlayer = Shared(loopSoundPlayer);
    _musicPlayer = Shared(musicPlayer);
}

std::shared_ptr<audio::IAudioService> AudioController::Init(std::shared_ptr<common::ILocator> locator,
                                                            IAudioMenu* mainMenu) {
    // Configure sets the three players together, so checking one of them stands for all.
    if (!_audioSettings || !_soundPlayer) {
        throw std::logic_error("AudioController needs its settings and players before Init");
    }
    _audioService = std::make_shared<audio::AudioService>(_soundPlayer, _loopSoundPlayer, _musicPlayer,
                                                          _audioSettings, locator);
    _playerProfileService = locator->Get<businesslogic::IPlayerProfileService>();
    // Must precede the menu wiring, which reads the buttons' initial states from the service's
    // volume settings.
    UpdateVolume();
    if (mainMenu != nullptr) {
        // The handlers toggle the profile first and then push it; the other way round, the service
        // would receive the old state.
        mainMenu->InitSoundButton(common::Action<>::From(*this,
                                                         [this] {
                                                             _playerProfileService->ToggleSound();
                                                             UpdateVolume();
                                                         }),
                                  _audioService->Volume()->SoundOn());
        mainMenu->InitMusicButton(common::Action<>::From(*this,
                                                         [this] {
                                                             _playerProfileService->ToggleMusic();
                                                             UpdateVolume();
                                                         }),
                                  _audioService->Volume()->MusicOn());
    }
    // Raised once the service is stored and its volume applied, since waiting callbacks read
    // _audioService at this moment.
    _onServiceReady.Invoke();
    return _audioService;
}

void AudioController::UpdateVolume() {
    const auto profile = _playerProfileService->PlayerProfile();
    _audioService->SetVolume(
        std::make_shared<audio::AudioVolumeSettings>(profile->SoundOn(), profile->MusicOn()));
}

void AudioController::GetAudioServiceAsync(ServiceReady onServiceReady) {
    if (_audioService) {
        onServiceReady(_audioService);
        return;
    }
    // The service is still null here, so the lambda reads the member when it is called instead of
    // capturing its value now.
    _onServiceReady.Add(
        common::Action<>::From(*this, [this, onServiceReady] { onServiceReady(_audioService); }));
}

} // namespace ov::main
