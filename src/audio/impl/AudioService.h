#pragma once

#include "audio/IAudioService.h"
#include "audio/IAudioSettings.h"
#include "audio/IAudioSoundPlayer.h"
#include "common/locator/ILocator.h"

#include <memory>

namespace ov::audio {

// Routes effects, loops and music to their three players and applies the player's switches by muting
// the players' channels.
class AudioService : public IAudioService {
public:
    // Initialises the players: effects and loops on the sounds channel, music with one looping source on
    // the music channel. Throws std::invalid_argument for a missing player or settings.
    AudioService(std::shared_ptr<IAudioSoundPlayer> soundPlayer,
                 std::shared_ptr<IAudioSoundPlayer> loopSoundPlayer,
                 std::shared_ptr<IAudioSoundPlayer> musicPlayer,
                 std::shared_ptr<IAudioSettings> audioSettings, std::shared_ptr<common::ILocator> locator);

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

    std::shared_ptr<IAudioVolumeSettings> Volume() override;
    // Throws std::invalid_argument for null settings.
    void SetVolume(std::shared_ptr<IAudioVolumeSettings> volume) override;

    void PlaySound(std::shared_ptr<IAudioSound> sound, common::Action<bool> onComplete,
                   bool isUISound) override;
    void PlaySound(std::shared_ptr<IAudioSound> sound, float pitch, common::Action<bool> onComplete,
                   bool isUISound) override;
    int PlayLoopSound(std::shared_ptr<IAudioSound> sound, bool changePitch, common::Action<bool> onComplete,
                      bool isUISound) override;
    void StopLoopSound(int audioSourceIndex) override;
    void StopSounds() override;
    void PlayMusic(std::shared_ptr<IAudioSound> music) override;
    void StopMusic() override;
    void SuspendMusic() override;
    void ResumeMusic() override;

private:
    bool CanPlaySound(const std::shared_ptr<IAudioSound>& sound, bool isUISound);

    std::weak_ptr<common::ILocator> _locator;
    std::shared_ptr<IAudioVolumeSettings> _volume;
    std::shared_ptr<IAudioSettings> _audioSettings;
    std::shared_ptr<IAudioSoundPlayer> _soundPlayer;
    std::shared_ptr<IAudioSoundPlayer> _loopSoundPlayer;
    std::shared_ptr<IAudioSoundPlayer> _musicPlayer;
};

} // namespace ov::audio
