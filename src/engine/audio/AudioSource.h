#pragma once

#include "base/event/Receiver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioClip;
class AudioDevice;

// One voice: a clip played with a volume, pitch, loop flag and mixer group. Made by AudioDevice::CreateSource
// and usable standalone or from a component. The device reads the play state once per frame (Update), so
// IsPlaying turns false on the frame a play is seen to end.
class AudioSource {
    struct Private {};

public:
    static constexpr float MIN_PITCH = 0.01f;

    AudioSource(Private, std::weak_ptr<AudioDevice> device, std::string name, std::string mixerGroup);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::string& Name() const { return _name; }

    // Changing the clip stops a play in progress.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    // Clamped to at least MIN_PITCH; 2 plays twice as fast and an octave up.
    void SetPitch(float pitch);
    float Pitch() const { return _pitch; }
    // Turning the loop off during a play lets the current pass finish and end the play.
    void SetLoop(bool loop);
    bool Loop() const { return _loop; }
    // A group that does not exist yet is created under Master.
    void SetMixerGroup(const std::string& group);
    const std::string& MixerGroup() const { return _group; }
    // Volume times the mixer chain: what reaches the output.
    float EffectiveGain() const;

    // Called once for every play that reaches the end of its clip; Stop, a new Play or a clip change
    // abandon the play without calling it. Looping plays never end by themselves.
    void SetOnComplete(std::function<void()> onComplete);
    // Owner-bound: skipped once the owner (a component, any receiver) is destroyed.
    void SetOnComplete(const ov::base::Receiver& owner, std::function<void()> onComplete);

    // Starts the clip from the beginning (also when playing or paused); without a clip nothing happens.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return _state == State::PLAYING; }
    bool IsPaused() const { return _state == State::PAUSED; }
    // Seconds into the clip.
    double PlaybackTime() const;

private:
    friend class AudioDevice;
    friend class AudioSourcePool;

    enum class State { STOPPED, PLAYING, PAUSED };

    // Reads the state after a frame; true when the play ended by itself.
    bool Poll(double deltaSeconds);
    void ApplyGain();
    void HoldForSuspend();
    void ReleaseFromSuspend();
    // The device is being torn down: give the OpenAL source back (its context is current) and stop for good.
    void Detach();
    bool UsesOpenAl() const { return _alSource != 0 && !_simulated; }

    std::weak_ptr<AudioDevice> _device;
    std::string _name;
    std::string _group;
    std::shared_ptr<const AudioClip> _clip;
    std::function<void()> _onComplete;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    State _state = State::STOPPED;
    unsigned int _alSource = 0;
    unsigned int _alBuffer = 0;
    // A play without an OpenAL voice keeps time in _position instead.
    bool _simulated = false;
    double _position = 0.0;
    bool _heldBySuspend = false;
    std::uint64_t _playCount = 0;
};

} // namespace engine
