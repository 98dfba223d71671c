#pragma once

#include "audio/IAudioSound.h"
#include "audio/IAudioVolumeSettings.h"
#include "common/event/Delegate.h"
#include "common/locator/IService.h"

#include <memory>

namespace ov::audio {

// All sound of the game: one-shot effects, looping effects and music, each on its own pool of sources.
// A UI sound is played even with sound switched off (on the muted channel, so it stays inaudible).
class IAudioService : public virtual common::IService {
public:
    // Settings with both switches on when none were ever set.
    virtual std::shared_ptr<IAudioVolumeSettings> Volume() = 0;
    // Mutes or unmutes the channels at once.
    virtual void SetVolume(std::shared_ptr<IAudioVolumeSettings> volume) = 0;

    virtual void PlaySound(std::shared_ptr<IAudioSound> sound, common::Action<bool> onComplete,
                           bool isUISound) = 0;
    virtual void PlaySound(std::shared_ptr<IAudioSound> sound, float pitch, common::Action<bool> onComplete,
                           bool isUISound) = 0;
    // The loop's source index, or -1 when it was not started.
    virtual int PlayLoopSound(std::shared_ptr<IAudioSound> sound, bool changePitch,
                              common::Action<bool> onComplete, bool isUISound) = 0;
    virtual void StopLoopSound(int audioSourceIndex) = 0;
    // Effects and loops; the music goes on.
    virtual void StopSounds() = 0;
    // Replaces whatever music played before.
    virtual void PlayMusic(std::shared_ptr<IAudioSound> music) = 0;
    virtual void StopMusic() = 0;
    virtual void SuspendMusic() = 0;
    virtual void ResumeMusic() = 0;
};

} // namespace ov::audio
