/*
 * Decides whether a requested sound may play and hands it to one of three players: effects, loops
 * or music. Effects and loops pass the same check against the sound switch, and a refused request
 * is answered through its callback. Music skips that check and relies on its channel being muted.
 * The constructor initialises the players, so the other methods can use them directly.
 */
#include "audio/impl/AudioService.h"

#include "audio/impl/AudioVolumeSettings.h"
#include "common/log/Log.h"

#include <stdexcept>

namespace ov::audio {

namespace {

// Runs before the refused call returns, so callers must expect their callback during the request
// itself.
void NotPlayed(const common::Action<bool>& onComplete) {
    if (onComplete) {
        onComplete(false);
    }
}

} // namespace

AudioService::AudioService(std::shared_ptr<IAudioSoundPlayer> soundPlayer,
                           std::shared_ptr<IAudioSoundPlayer> loopSoundPlayer,
                           std::shared_ptr<IAudioSoundPlayer> musicPlayer,
                           std::shared_ptr<IAudioSettings> audioSettings,
                           std::shared_ptr<common::ILocator> locator)
    : _locator(locator), _audioSettings(std::move(audioSettings)), _soundPlayer(std::move(soundPlayer)),
      _loopSoundPlayer(std::move(loopSoundPlayer)), _musicPlayer(std::move(musicPlayer)) {
    // Checked before the Init calls below, which dereference all of these pointers.
    if (!_soundPlayer || !_loopSoundPlayer || !_musicPlayer) {
        throw std::invalid_argument("AudioService: every sound player must be set");
    }
    if (!_audioSettings) {
        throw std::invalid_argument("AudioService: the audio settings must be set");
    }
    _soundPlayer->Init(_audioSettings->SoundsMixerGroup(), _audioSettings->SoundsLimit(), false);
    _loopSoundPlayer->Init(_audioSettings->SoundsMixerGroup(), _audioSettings->LoopSoundsLimit(), true);
    _musicPlayer->Init(_audioSettings->MusicMixerGroup(), 1, true);
}

// Creates the default settings on first use and keeps them, so later calls return the same object
// until SetVolume replaces it. The players are not toggled here.
std::shared_ptr<IAudioVolumeSettings> AudioService::Volume() {
    if (!_volume) {
        _volume = std::make_shared<AudioVolumeSettings>(true, true);
    }
    return _volume;
}

void AudioService::SetVolume(std::shared_ptr<IAudioVolumeSettings> volume) {
    if (!volume) {
        throw std::invalid_argument("AudioService: the volume settings must not be null");
    }
    _volume = std::move(volume);
    // The switches are read once, here. Changing the same settings object later alters what
    // CanPlaySound answers, but the channels follow only when SetVolume is called again.
    _soundPlayer->ToggleVolume(_volume->SoundOn());
    _loopSoundPlayer->ToggleVolume(_volume->SoundOn());
    _musicPlayer->ToggleVolume(_volume->MusicOn());
}

bool AudioService::CanPlaySound(const std::shared_ptr<IAudioSound>& sound, bool isUISound) {
    if (!sound) {
        return false;
    }
    // With sound off, an ordinary effect is refused while a UI sound still reaches its player.
    return isUISound || Volume()->SoundOn();
}

void AudioService::PlaySound(std::shared_ptr<IAudioSound> sound, common::Action<bool> onComplete,
                             bool isUISound) {
    if (CanPlaySound(sound, isUISound)) {
        _soundPlayer->PlaySound(std::move(sound), std::move(onComplete));
    } else {
        NotPlayed(onComplete);
    }
}

void AudioService::PlaySound(std::shared_ptr<IAudioSound> sound, float pitch, common::Action<bool> onComplete,
                             bool isUISound) {
    if (CanPlaySound(sound, isUISound)) {
        _soundPlayer->PlaySound(std::move(sound), pitch, std::move(onComplete));
    } else {
        NotPlayed(onComplete);
    }
}

int AudioService::PlayLoopSound(std::shared_ptr<IAudioSound> sound, bool changePitch,
                                common::Action<bool> onComplete, bool isUISound) {
    if (CanPlaySound(sound, isUISound)) {
        return _loopSoundPlayer->PlayLoopSound(std::move(sound), changePitch, std::move(onComplete));
    }
    NotPlayed(onComplete);
    // No source was taken, so there is no index to pass to StopLoopSound.
    return -1;
}

void AudioService::StopLoopSound(int audioSourceIndex) {
    _loopSoundPlayer->StopLoopSound(audioSourceIndex);
}

void AudioService::StopSounds() {
    _soundPlayer->StopAllPlayedSounds();
    _loopSoundPlayer->StopAllPlayedSounds();
}

void AudioService::PlayMusic(std::shared_ptr<IAudioSound> music) {
    common::Log::log("PlayMusic " + (music ? music->Name() : std::string("null")));
    // The music player has a single source, so the old track must give it up before the next can
    // start. A null track also stops the current one.
    _musicPlayer->StopAllPlayedSounds();
    _musicPlayer->PlayLoopSound(std::move(music), false, {});
}

void AudioService::StopMusic() {
    _musicPlayer->StopAllPlayedSounds();
}

void AudioService::SuspendMusic() {
    _musicPlayer->SuspendSounds();
}

void AudioService::ResumeMusic() {
    _musicPlayer->ResumeSounds();
}

} // namespace ov::audio
