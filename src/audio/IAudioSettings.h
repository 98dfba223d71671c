#pragma once

#include <string>

namespace ov::audio {

// Mixer channels and source limits of the audio service.
class IAudioSettings {
public:
    virtual ~IAudioSettings() = default;

    virtual const std::string& SoundsMixerGroup() const = 0;
    virtual const std::string& MusicMixerGroup() const = 0;
    virtual int SoundsLimit() const = 0;
    virtual int LoopSoundsLimit() const = 0;
};

} // namespace ov::audio
