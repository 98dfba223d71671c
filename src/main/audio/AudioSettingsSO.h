#pragma once

#include "audio/IAudioSettings.h"

#include <string>

namespace ov::main {

// The audio service's channels (engine mixer group names) and source limits.
class AudioSettingsSO : public audio::IAudioSettings {
public:
    // Throws std::invalid_argument for an empty group name or a limit below 1.
    AudioSettingsSO(std::string name, std::string soundsMixerGroup, std::string musicMixerGroup,
                    int soundsLimit, int loopSoundsLimit);

    const std::string& Name() const { return _name; }
    const std::string& SoundsMixerGroup() const override { return _soundsMixerGroup; }
    const std::string& MusicMixerGroup() const override { return _musicMixerGroup; }
    int SoundsLimit() const override { return _soundsLimit; }
    int LoopSoundsLimit() const override { return _loopSoundsLimit; }

private:
    std::string _name;
    std::string _soundsMixerGroup;
    std::string _musicMixerGroup;
    int _soundsLimit;
    int _loopSoundsLimit;
};

} // namespace ov::main
