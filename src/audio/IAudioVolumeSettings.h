#pragma once

namespace ov::audio {

// The player's switches for sound effects and music.
class IAudioVolumeSettings {
public:
    virtual ~IAudioVolumeSettings() = default;

    virtual bool SoundOn() const = 0;
    virtual void SetSoundOn(bool soundOn) = 0;
    virtual bool MusicOn() const = 0;
    virtual void SetMusicOn(bool musicOn) = 0;
};

} // namespace ov::audio
