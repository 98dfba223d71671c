/*
 * Turns one sound asset into a play by setting up a given source with a clip, a volume and a pitch
 * and then starting it. The constructor refuses null clips, so a play only has to check for an
 * empty list.
 */
#include "main/audio/AudioSoundSO.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "util/random/Random.h"

#include <stdexcept>

namespace ov::main {

AudioSoundSO::AudioSoundSO(std::string name, std::vector<std::shared_ptr<const engine::AudioClip>> clips,
                           util::FloatRange volume, util::FloatRange pitch)
    : _name(std::move(name)), _clips(std::move(clips)), _volume(volume), _pitch(pitch) {
    for (const auto& clip : _clips) {
        if (!clip) {
            throw std::invalid_argument("AudioSoundSO " + _name + ": a clip is null");
        }
    }
}

void AudioSoundSO::Play(engine::AudioSource& source) {
    Play(source, _pitch.NewValue());
}

void AudioSoundSO::Play(engine::AudioSource& source, float pitch) {
    if (_clips.empty()) {
        return;
    }
    // Kept in the asset as well, so Current() names the clip of the latest play, whichever source
    // it went to.
    _current = _clips[static_cast<std::size_t>(util::Random::Range(0, static_cast<int>(_clips.size())))];
    source.SetClip(_current);
    source.SetVolume(_volume.NewValue());
    source.SetPitch(pitch);
    source.Play();
}

} // namespace ov::main
