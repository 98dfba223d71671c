#pragma once

#include "audio/IAudioSound.h"
#include "util/floatrange/FloatRange.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace ov::main {

// A sound asset: alternative clips and random ranges for volume and pitch, so that a repeated effect
// never sounds quite the same.
class AudioSoundSO : public audio::IAudioSound {
public:
    // Throws std::invalid_argument for a null clip.
    AudioSoundSO(std::string name, std::vector<std::shared_ptr<const engine::AudioClip>> clips,
                 util::FloatRange volume, util::FloatRange pitch);

    const std::string& Name() const override { return _name; }
    const std::vector<std::shared_ptr<const engine::AudioClip>>& Clips() const { return _clips; }
    util::FloatRange& Volume() override { return _volume; }
    util::FloatRange& Pitch() override { return _pitch; }
    // The clip chosen by the last play; null before the first.
    const std::shared_ptr<const engine::AudioClip>& Current() const { return _current; }

    // With a fresh pitch from the range.
    void Play(engine::AudioSource& source);
    // A random clip at a random volume; without clips the source is left as it is and does not play.
    void Play(engine::AudioSource& source, float pitch);

private:
    std::string _name;
    std::vector<std::shared_ptr<const engine::AudioClip>> _clips;
    util::FloatRange _volume;
    util::FloatRange _pitch;
    std::shared_ptr<const engine::AudioClip> _current;
};

} // namespace ov::main
