/*
 * Holds the two audio switches in memory; changing one only stores the value and notifies nobody.
 */
#pragma once

#include "audio/IAudioVolumeSettings.h"

namespace ov::audio {

class AudioVolumeSettings : public IAudioVolumeSettings {
public:
    // Leaves both switches off, unlike the default settings AudioService creates, which turn both
    // on.
    AudioVolumeSettings() = default;
    AudioVolumeSettings(bool soundOn, bool musicOn) : _soundOn(soundOn), _musicOn(musicOn) {}

    bool SoundOn() const override { return _soundOn; }
    void SetSoundOn(bool soundOn) override { _soundOn = soundOn; }
    bool MusicOn() const override { return _musicOn; }
    void SetMusicOn(bool musicOn) override { _musicOn = musicOn; }

private:
    bool _soundOn = false;
    bool _musicOn = false;
};

} // namespace ov::audio
