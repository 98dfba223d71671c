#pragma once

#include "audio/IAudioSound.h"
#include "common/event/Delegate.h"

#include <memory>
#include <string>

namespace ov::audio {

// A fixed pool of sound sources on one mixer channel. onComplete (may be empty) gets true when the sound
// played to its end or was stopped, false when it was not played at all.
class IAudioSoundPlayer {
public:
    virtual ~IAudioSoundPlayer() = default;

    virtual void Init(const std::string& mixerGroup, int count, bool loop) = 0;
    virtual void PlaySound(std::shared_ptr<IAudioSound> sound, float pitch,
                           common::Action<bool> onComplete) = 0;
    // With a fresh random pitch from the sound's range.
    virtual void PlaySound(std::shared_ptr<IAudioSound> sound, common::Action<bool> onComplete) = 0;
    // The index of the source playing the loop, or -1 when none was free.
    virtual int PlayLoopSound(std::shared_ptr<IAudioSound> sound, bool randomizeLoopSound,
                              common::Action<bool> onComplete) = 0;
    virtual void StopLoopSound(int audioSourceIndex) = 0;
    virtual void StopAllPlayedSounds() = 0;
    virtual void ToggleVolume(bool on) = 0;
    virtual void SuspendSounds() = 0;
    virtual void ResumeSounds() = 0;
};

} // namespace ov::audio
