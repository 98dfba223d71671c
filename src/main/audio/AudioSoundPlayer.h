#pragma once

#include "audio/IAudioSoundPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioMixer;
class AudioSource;
class AudioSourceComponent;
} // namespace engine

namespace ov::main {

class AudioSoundSO;

// A pool of sound sources, one child object each, on one mixer channel. A play takes the source freed
// earliest and a routine gives it back once the source stops playing. Channel levels go straight to the
// engine mixer's group of that name.
class AudioSoundPlayer : public engine::Component, public audio::IAudioSoundPlayer {
public:
    static constexpr float MIN_VOLUME = -80.0f;
    static constexpr float MAX_VOLUME = 0.0f;

    // Throws std::logic_error without the engine's AudioSystem, or when called twice.
    void Init(const std::string& mixerGroup, int count, bool loop) override;
    // Sounds must be AudioSoundSO assets (std::invalid_argument otherwise); a null sound is not played.
    void PlaySound(std::shared_ptr<audio::IAudioSound> sound, float pitch,
                   common::Action<bool> onComplete) override;
    void PlaySound(std::shared_ptr<audio::IAudioSound> sound, common::Action<bool> onComplete) override;
    int PlayLoopSound(std::shared_ptr<audio::IAudioSound> sound, bool randomizeLoopSound,
                      common::Action<bool> onComplete) override;
    // An index outside the pool is ignored.
    void StopLoopSound(int audioSourceIndex) override;
    void StopAllPlayedSounds() override;
    void ToggleVolume(bool on) override;
    void SuspendSounds() override;
    void ResumeSounds() override;

    const std::string& MixerGroup() const { return _mixerGroup; }
    int SourceCount() const { return static_cast<int>(_audioSources.size()); }
    engine::AudioSource& SourceAt(int index) const;
    const std::deque<int>& ReadySoundSourceIndexes() const { return _readySoundSourceIndexes; }

private:
    struct Slot {
        std::weak_ptr<engine::Component> owner;
        std::shared_ptr<engine::AudioSource> source;
        // Bumped whenever the source is taken back by force, so the routine of the play it cut short
        // does not free the source a second time.
        std::uint64_t lease = 0;
    };

    static std::shared_ptr<AudioSoundSO> AsAsset(const std::shared_ptr<audio::IAudioSound>& sound);
    engine::AudioMixer& Mixer() const;
    bool IsPlaying(int index) const;
    bool IsFree(int index) const;
    int TakeFreeIndex();
    void Release(int index, std::uint64_t lease);
    // The sound played under that lease has stopped, or its source was stopped and leased again.
    bool Ended(int index, std::uint64_t lease) const;

    engine::Routine PlaySoundRoutine(std::shared_ptr<AudioSoundSO> sound, int index, float pitch,
                                     common::Action<bool> onComplete);
    engine::Routine PlayLoopRoutine(std::shared_ptr<AudioSoundSO> sound, int index, bool randomizeLoopSound,
                                    common::Action<bool> onComplete);
    engine::Routine LoopVariationRoutine(std::shared_ptr<AudioSoundSO> sound, int index, std::uint64_t lease);

    std::string _mixerGroup;
    std::vector<Slot> _audioSources;
    std::deque<int> _readySoundSourceIndexes;
    float _suspendedVolume = MAX_VOLUME;
};

} // namespace ov::main
