/*
 * Plays sounds on a fixed pool of sources created by Init. Playing takes an index from the queue
 * of free ones and starts a routine that waits for the sound to end, returns the index and reports
 * completion. Each slot also carries a lease number, which StopAllPlayedSounds raises so that
 * routines of stopped sounds cannot give back a slot that has new use. Volume is set on the mixer
 * group, not on single sources.
 */
#include "main/audio/AudioSoundPlayer.h"

#include "common/log/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "main/audio/AudioSoundSO.h"

#include <algorithm>
#include <stdexcept>

namespace ov::main {

namespace {

void Report(const common::Action<bool>& onComplete, bool played) {
    if (onComplete) {
        onComplete(played);
    }
}

} // namespace

void AudioSoundPlayer::Init(const std::string& mixerGroup, int count, bool loop) {
    // A second pool would mix new indexes with those already in use.
    if (!_audioSources.empty()) {
        throw std::logic_error("AudioSoundPlayer " + gameObject().Name() + " is already initialised");
    }
    if (gameObject().engine().GetSystem<engine::AudioSystem>() == nullptr) {
        throw std::logic_error("AudioSoundPlayer " + gameObject().Name() + " needs the engine's AudioSystem");
    }
    _mixerGroup = mixerGroup;
    engine::Engine& engine = gameObject().engine();
    for (int i = 0; i < count; ++i) {
        engine::GameObject& child =
            engine.CreateObject(gameObject().Name() + "Source" + std::to_string(i), &transform());
        child.transform().SetLocalPosition(glm::vec3(0.0f));
        auto& component = child.AddComponent<engine::AudioSourceComponent>(_mixerGroup);
        std::shared_ptr<engine::AudioSource> source = component.SharedSource();
        source->SetLoop(loop);
        // The source is held strongly and its component weakly: the source stays valid to call,
        // and the weak owner shows when the component is gone.
        _audioSources.push_back(Slot{component.weak_from_this(), std::move(source), 0});
        _readySoundSourceIndexes.push_back(i);
    }
}

engine::AudioSource& AudioSoundPlayer::SourceAt(int index) const {
    return *_audioSources.at(static_cast<std::size_t>(index)).source;
}

// Null passes through as null, which the callers report as not played; a sound of another type
// throws.
std::shared_ptr<AudioSoundSO> AudioSoundPlayer::AsAsset(const std::shared_ptr<audio::IAudioSound>& sound) {
    auto asset = std::dynamic_pointer_cast<AudioSoundSO>(sound);
    if (sound && !asset) {
        throw std::invalid_argument("AudioSoundPlayer plays AudioSoundSO assets only, not " + sound->Name());
    }
    return asset;
}

engine::AudioMixer& AudioSoundPlayer::Mixer() const {
    return gameObject().engine().GetSystem<engine::AudioSystem>()->Mixer();
}

bool AudioSoundPlayer::IsPlaying(int index) const {
    const Slot& slot = _audioSources[static_cast<std::size_t>(index)];
    auto owner = slot.owner.lock();
    // A destroyed owner counts as not playing, so a routine waiting on its source can finish.
    return owner && !owner->IsDestroyed() && slot.source->IsPlaying();
}

bool AudioSoundPlayer::Ended(int index, std::uint64_t lease) const {
    // A source stopped by StopAllPlayedSounds may already play the next sound (the garden's music again
    // after a level): its old routine ends with the lease, or it would wait on for as long as the game runs.
    return !IsPlaying(index) || _audioSources[static_cast<std::size_t>(index)].lease != lease;
}

bool AudioSoundPlayer::IsFree(int index) const {
    return std::find(_readySoundSourceIndexes.begin(), _readySoundSourceIndexes.end(), index) !=
           _readySoundSourceIndexes.end();
}

int AudioSoundPlayer::TakeFreeIndex() {
    // Callers check that the queue is not empty first. Taking from the front while Release adds to
    // the back gives the longest free source the next sound.
    const int index = _readySoundSourceIndexes.front();
    _readySoundSourceIndexes.pop_front();
    return index;
}

void AudioSoundPlayer::Release(int index, std::uint64_t lease) {
    // Suppose a sound on index 0 holds lease 0 and everything is stopped: the lease becomes 1 and
    // index 0 is already back in the queue. The old routine then arrives with 0 and adds nothing;
    // otherwise index 0 would be queued twice and two sounds could share one source.
    if (_audioSources[static_cast<std::size_t>(index)].lease == lease) {
        _readySoundSourceIndexes.push_back(index);
    }
}

void AudioSoundPlayer::PlaySound(std::shared_ptr<audio::IAudioSound> sound, common::Action<bool> onComplete) {
    // A null sound has no pitch to draw from; the other overload then reports it as not played.
    const float pitch = sound ? sound->Pitch().NewValue() : 1.0f;
    PlaySound(std::move(sound), pitch, std::move(onComplete));
}

void AudioSoundPlayer::PlaySound(std::shared_ptr<audio::IAudioSound> sound, float pitch,
                                 common::Action<bool> onComplete) {
    std::shared_ptr<AudioSoundSO> asset = AsAsset(sound);
    if (!asset) {
        Report(onComplete, false);
        return;
    }
    // A sound that finds no free source is dropped, not queued, and its callback gets false at
    // once.
    if (_readySoundSourceIndexes.empty()) {
        common::Log::warning("All audio sources are busy to play a sound in " + gameObject().Name());
        Report(onComplete, false);
        return;
    }
    StartRoutine(PlaySoundRoutine(std::move(asset), TakeFreeIndex(), pitch, std::move(onComplete)));
}

int AudioSoundPlayer::PlayLoopSound(std::shared_ptr<audio::IAudioSound> sound, bool randomizeLoopSound,
                                    common::Action<bool> onComplete) {
    std::shared_ptr<AudioSoundSO> asset = AsAsset(sound);
    if (!asset) {
        Report(onComplete, false);
        return -1;
    }
    if (_readySoundSourceIndexes.empty()) {
        common::Log::warning("All audio sources are busy to play a loop sound in " + gameObject().Name());
        Report(onComplete, false);
        return -1;
    }
    const int index = TakeFreeIndex();
    StartRoutine(PlayLoopRoutine(std::move(asset), index, randomizeLoopSound, std::move(onComplete)));
    // The index lets the caller stop this loop later; -1 above means that nothing was started.
    return index;
}

engine::Routine AudioSoundPlayer::PlaySoundRoutine(std::shared_ptr<AudioSoundSO> sound, int index,
                                                   float pitch, common::Action<bool> onComplete) {
    // The lease is read before playing, so any later StopAllPlayedSounds makes it differ.
    const std::uint64_t lease = _audioSources[static_cast<std::size_t>(index)].lease;
    sound->Play(SourceAt(index), pitch);
    co_await engine::WaitUntil([this, index, lease] { return Ended(index, lease); });
    Release(index, lease);
    // True means the sound was started and is now over, whether it ran to its end or was stopped.
    Report(onComplete, true);
}

engine::Routine AudioSoundPlayer::PlayLoopRoutine(std::shared_ptr<AudioSoundSO> sound, int index,
                                                  bool randomizeLoopSound, common::Action<bool> onComplete) {
    const std::uint64_t lease = _audioSources[static_cast<std::size_t>(index)].lease;
    sound->Play(SourceAt(index));
    if (randomizeLoopSound) {
        // Runs beside this routine and ends by itself once the slot or the asset's current clip
        // changes.
        StartRoutine(LoopVariationRoutine(sound, index, lease));
    }
    co_await engine::WaitUntil([this, index, lease] { return Ended(index, lease); });
    Release(index, lease);
    Report(onComplete, true);
}

engine::Routine AudioSoundPlayer::LoopVariationRoutine(std::shared_ptr<AudioSoundSO> sound, int index,
                                                       std::uint64_t lease) {
    engine::AudioSource& source = SourceAt(index);
    // The asset's current clip must still be the one on this source, and the slot must be neither
    // free nor leased anew. Otherwise the changes below would hit another sound.
    const auto stillOurs = [&] {
        return sound->Current() && source.Clip() == sound->Current() && !IsFree(index) &&
               _audioSources[static_cast<std::size_t>(index)].lease == lease;
    };
    while (stillOurs()) {
        // New values come about once per clip length: a length of 2 gives a new pitch and volume
        // roughly every 2 seconds.
        co_await engine::WaitForSeconds(sound->Current()->Length());
        // Checked again because the source may have been stopped or reused during the wait.
        if (!stillOurs()) {
            break;
        }
        source.SetPitch(sound->Pitch().NewValue());
        source.SetVolume(sound->Volume().NewValue());
    }
}

void AudioSoundPlayer::StopLoopSound(int audioSourceIndex) {
    // Also lets callers pass on the -1 of a failed PlayLoopSound.
    if (audioSourceIndex < 0 || audioSourceIndex >= SourceCount()) {
        return;
    }
    // Only stops the source; the waiting PlayLoopRoutine notices, releases the index and reports
    // completion.
    SourceAt(audioSourceIndex).Stop();
}

void AudioSoundPlayer::StopAllPlayedSounds() {
    // Emptied first because indexes that are free already are in it, and the loop adds every index
    // once.
    _readySoundSourceIndexes.clear();
    for (int i = 0; i < SourceCount(); ++i) {
        Slot& slot = _audioSources[static_cast<std::size_t>(i)];
        slot.source->Stop();
        // Ends the claim of the routine still waiting on this slot, which reports completion from
        // its own next check.
        ++slot.lease;
        _readySoundSourceIndexes.push_back(i);
    }
}

void AudioSoundPlayer::ToggleVolume(bool on) {
    // Acts on the whole group, so whatever else plays through that group changes with it.
    Mixer().SetLevel(_mixerGroup, on ? MAX_VOLUME : MIN_VOLUME);
}

void AudioSoundPlayer::SuspendSounds() {
    // Remembers the present level, so a group that was switched off stays off after ResumeSounds.
    // There is room for one level, so the two calls are expected in pairs.
    _suspendedVolume = Mixer().GetLevel(_mixerGroup);
    Mixer().SetLevel(_mixerGroup, MIN_VOLUME);
}

void AudioSoundPlayer::ResumeSounds() {
    Mixer().SetLevel(_mixerGroup, _suspendedVolume);
}

} // namespace ov::main
