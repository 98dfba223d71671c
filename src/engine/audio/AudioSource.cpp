/*
 * Plays one clip at a time and keeps its own state of stopped, playing or paused beside that of an
 * OpenAL source. When OpenAL cannot play the clip, the play is simulated by a clock that the
 * device's Update advances through Poll. The device is held weakly and locked for each use, so a
 * source may outlive it. Suspension by the device is tracked apart from the user's pause.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineLog.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::AudioSource(Private, std::weak_ptr<AudioDevice> device, std::string name, std::string mixerGroup)
    : _device(std::move(device)), _name(std::move(name)), _group(std::move(mixerGroup)) {
    auto owner = _device.lock();
    if (!owner || !owner->MakeCurrent()) {
        return;
    }
    // Drops any older error, so the check below reports only alGenSources.
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        EngineLog::Warning("Audio source {} could not be created (OpenAL error {:#x}); it plays silent",
                           _name, error);
        return;
    }
    _alSource = id;
    // Game sounds are not placed in space: keep them on the listener.
    alSourcei(_alSource, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(_alSource, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(_alSource, AL_ROLLOFF_FACTOR, 0.0f);
}

// After Detach the device pointer is empty, so nothing is deleted twice.
AudioSource::~AudioSource() {
    if (auto owner = _device.lock(); owner && _alSource != 0 && owner->MakeCurrent()) {
        alSourceStop(_alSource);
        alSourcei(_alSource, AL_BUFFER, 0);
        alDeleteSources(1, &_alSource);
    }
}

// Called from the device's destructor, where _device can no longer be locked. It therefore relies
// on the caller having made the context current. No completion callback fires.
void AudioSource::Detach() {
    if (_alSource != 0) {
        alSourceStop(_alSource);
        alSourcei(_alSource, AL_BUFFER, 0);
        alDeleteSources(1, &_alSource);
    }
    _alSource = 0;
    _alBuffer = 0;
    _state = State::STOPPED;
    _heldBySuspend = false;
    _device.reset();
}

// Setting the same clip again changes nothing and lets a running play go on.
void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip) {
        return;
    }
    // Must come first, because OpenAL does not change the buffer of a playing or paused source.
    // The old buffer is then detached before the clip is released, so that the device can delete
    // it.
    Stop();
    if (_alSource != 0 && _alBuffer != 0) {
        if (auto owner = _device.lock(); owner && owner->MakeCurrent()) {
            alSourcei(_alSource, AL_BUFFER, 0);
        }
        _alBuffer = 0;
    }
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

// The stored pitch also sets the speed of the simulated clock in Poll.
void AudioSource::SetPitch(float pitch) {
    _pitch = std::max(pitch, MIN_PITCH);
    if (auto owner = _device.lock(); owner && _alSource != 0 && owner->MakeCurrent()) {
        alSourcef(_alSource, AL_PITCH, _pitch);
    }
}

// A looping OpenAL source does not reach AL_STOPPED by itself, so Poll reports no end for it.
void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (auto owner = _device.lock(); owner && _alSource != 0 && owner->MakeCurrent()) {
        alSourcei(_alSource, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

void AudioSource::SetMixerGroup(const std::string& group) {
    _group = group.empty() ? AudioMixer::MASTER : group;
    auto owner = _device.lock();
    if (owner && !owner->Mixer().HasGroup(_group)) {
        owner->Mixer().AddGroup(_group);
    }
    ApplyGain();
}

// Volume 0.5 in a -20 dB group under Master at 0 dB gives 0.5 * 0.1 = 0.05.
float AudioSource::EffectiveGain() const {
    auto owner = _device.lock();
    return owner ? _volume * owner->Mixer().Gain(_group) : 0.0f;
}

void AudioSource::SetOnComplete(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
}

void AudioSource::SetOnComplete(const ov::base::Receiver& owner, std::function<void()> onComplete) {
    // An empty callback is stored unwrapped, so that the device's Update sees it as empty and
    // skips it.
    if (!onComplete) {
        SetOnComplete(std::function<void()>());
        return;
    }
    SetOnComplete(std::function<void()>(ov::base::OwnerBound(owner, std::move(onComplete))));
}

// Starts from the beginning even if the clip is already playing or paused. Without a clip or a
// device it does nothing.
void AudioSource::Play() {
    auto owner = _device.lock();
    if (!_clip || !owner) {
        return;
    }
    // Assumed until OpenAL has really started, so a missing source, context or buffer falls back
    // to the clock.
    _simulated = true;
    if (_alSource != 0 && owner->MakeCurrent()) {
        if (const unsigned int buffer = owner->BufferFor(_clip); buffer != 0) {
            // Stop first: playing a paused source would resume it instead of starting over.
            alSourceStop(_alSource);
            if (buffer != _alBuffer) {
                alSourcei(_alSource, AL_BUFFER, static_cast<ALint>(buffer));
                _alBuffer = buffer;
            }
            ApplyGain();
            alSourcePlay(_alSource);
            _simulated = false;
        }
    }
    _position = 0.0;
    _state = State::PLAYING;
    _heldBySuspend = false;
    ++_playCount;
    // A play started during suspension is held at once where the device pauses its sources singly;
    // Resume then lets it run.
    if (owner->IsSuspended()) {
        HoldForSuspend();
    }
}

// Stopping by hand does not fire the completion callback; only an end found by Poll does.
void AudioSource::Stop() {
    if (UsesOpenAl()) {
        if (auto owner = _device.lock(); owner && owner->MakeCurrent()) {
            alSourceStop(_alSource);
        }
    }
    _state = State::STOPPED;
    _position = 0.0;
    _heldBySuspend = false;
}

void AudioSource::Pause() {
    if (_state != State::PLAYING) {
        return;
    }
    // A source held by suspension is already paused in OpenAL. Clearing the flag below turns that
    // into a user's pause, which Resume leaves alone.
    if (UsesOpenAl() && !_heldBySuspend) {
        if (auto owner = _device.lock(); owner && owner->MakeCurrent()) {
            alSourcePause(_alSource);
        }
    }
    _state = State::PAUSED;
    _heldBySuspend = false;
}

void AudioSource::UnPause() {
    if (_state != State::PAUSED) {
        return;
    }
    _state = State::PLAYING;
    auto owner = _device.lock();
    if (owner && owner->IsSuspended()) {
        HoldForSuspend();
    } else if (owner && UsesOpenAl() && owner->MakeCurrent()) {
        // OpenAL continues a paused source from where it stood.
        alSourcePlay(_alSource);
    }
}

// Seconds within the clip, not elapsed time: at pitch 2 the value grows by 2 for each real second.
double AudioSource::PlaybackTime() const {
    if (_state == State::STOPPED) {
        return 0.0;
    }
    if (UsesOpenAl()) {
        if (auto owner = _device.lock(); owner && owner->MakeCurrent()) {
            ALfloat seconds = 0.0f;
            alGetSourcef(_alSource, AL_SEC_OFFSET, &seconds);
            return seconds;
        }
    }
    return _position;
}

// Returns true once for each play that ends by itself. The state is already STOPPED by then, so a
// completion callback can call Play again.
bool AudioSource::Poll(double deltaSeconds) {
    if (_state != State::PLAYING) {
        return false;
    }
    if (UsesOpenAl()) {
        ALint state = AL_STOPPED;
        alGetSourcei(_alSource, AL_SOURCE_STATE, &state);
        if (state != AL_STOPPED) {
            return false;
        }
    } else {
        // The clip exists here: Play refuses to start without one, and SetClip stops the source
        // before replacing it.
        const double length = _clip->Length();
        _position += deltaSeconds * _pitch;
        if (_position < length) {
            return false;
        }
        if (_loop) {
            // Keeps the overshoot so that loops stay in time: 2.3 seconds into a 2.0 second clip
            // becomes 0.3.
            _position = std::fmod(_position, length);
            return false;
        }
    }
    _state = State::STOPPED;
    _position = 0.0;
    return true;
}

void AudioSource::ApplyGain() {
    if (auto owner = _device.lock(); owner && _alSource != 0 && owner->MakeCurrent()) {
        alSourcef(_alSource, AL_GAIN, EffectiveGain());
    }
}

void AudioSource::HoldForSuspend() {
    auto owner = _device.lock();
    if (_state != State::PLAYING || _heldBySuspend || !owner || !owner->PausesSourcesToSuspend()) {
        return;
    }
    // The state stays PLAYING; this flag alone marks the play for ReleaseFromSuspend and stops a
    // second hold.
    _heldBySuspend = true;
    if (UsesOpenAl() && owner->MakeCurrent()) {
        alSourcePause(_alSource);
    }
}

void AudioSource::ReleaseFromSuspend() {
    if (!_heldBySuspend) {
        return;
    }
    _heldBySuspend = false;
    if (auto owner = _device.lock(); owner && UsesOpenAl() && owner->MakeCurrent()) {
        alSourcePlay(_alSource);
    }
}

} // namespace engine
