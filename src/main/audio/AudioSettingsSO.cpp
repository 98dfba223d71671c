/*
 * Holds the audio settings and refuses unusable values on construction, so an existing object has
 * named groups and positive limits.
 */
#include "main/audio/AudioSettingsSO.h"

#include <stdexcept>

namespace ov::main {

AudioSettingsSO::AudioSettingsSO(std::string name, std::string soundsMixerGroup, std::string musicMixerGroup,
                                 int soundsLimit, int loopSoundsLimit)
    : _name(std::move(name)), _soundsMixerGroup(std::move(soundsMixerGroup)),
      _musicMixerGroup(std::move(musicMixerGroup)), _soundsLimit(soundsLimit),
      _loopSoundsLimit(loopSoundsLimit) {
    // Checks the members, not the parameters, because the strings have been moved out of the
    // parameters by now.
    if (_soundsMixerGroup.empty() || _musicMixerGroup.empty()) {
        throw std::invalid_argument("AudioSettingsSO " + _name + ": the mixer groups must be named");
    }
    if (_soundsLimit < 1 || _loopSoundsLimit < 1) {
        throw std::invalid_argument("AudioSettingsSO " + _name + ": the source limits must be at least 1");
    }
}

} // namespace ov::main
