#pragma once

#include "engine/audio/AudioMixer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;

enum class AudioDeviceKind {
    PLAYBACK, // the system's default output
    LOOPBACK, // mixed on demand into the caller's buffer (tests, recordings)
    SILENT,   // no output at all: sources keep time so the game behaves the same
};

enum class LoopbackSampleType { FLOAT32, INT16 };

// An OpenAL device with its context, the mixer and the sources made from it.
// Without an output (no device, or only OpenAL's null backend) the device is SILENT: it logs one warning,
// and its sources advance through their clips by the frame time instead of playing.
class AudioDevice : public std::enable_shared_from_this<AudioDevice> {
public:
    static constexpr int LOOPBACK_RATE = 44100;
    static constexpr int LOOPBACK_CHANNELS = 2;

    static std::shared_ptr<AudioDevice> OpenDefault();
    static std::shared_ptr<AudioDevice> OpenLoopback(LoopbackSampleType type = LoopbackSampleType::FLOAT32,
                                                     int rate = LOOPBACK_RATE);
    // For backends without audio; reason ends the warning line.
    static std::shared_ptr<AudioDevice> OpenSilent(const std::string& reason);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    AudioDeviceKind Kind() const { return _kind; }
    bool IsSilent() const { return _kind == AudioDeviceKind::SILENT; }
    AudioMixer& Mixer() { return _mixer; }
    const AudioMixer& Mixer() const { return _mixer; }

    // Sources live as long as their holders; once the device is gone they stay silent and stopped.
    std::shared_ptr<AudioSource> CreateSource(std::string name,
                                              const std::string& mixerGroup = AudioMixer::MASTER);

    // Once per frame: sees which plays ended (firing their completion callbacks after all states are read)
    // and moves silent plays on by deltaSeconds of real time.
    void Update(double deltaSeconds);

    // App pause: holds every play where it is; nothing ends while suspended.
    void Suspend();
    void Resume();
    bool IsSuspended() const { return _suspended; }

    // Loopback devices mix the next frames of interleaved stereo; a silent device writes zeros.
    // Throws std::logic_error on a playback device or when the sample type differs from the one opened.
    void RenderSamples(float* out, int frames);
    void RenderSamples(std::int16_t* out, int frames);
    int SampleRate() const { return _rate; }

private:
    friend class AudioSource;
    struct Native;

    AudioDevice(AudioDeviceKind kind, std::unique_ptr<Native> native, int rate,
                LoopbackSampleType sampleType);

    // Makes this device's context current; false when the device has no OpenAL context.
    bool MakeCurrent() const;
    // The OpenAL buffer holding the clip, uploaded on first use; 0 when it cannot be made.
    unsigned int BufferFor(const std::shared_ptr<const AudioClip>& clip);
    bool PausesSourcesToSuspend() const;
    void RefreshGains();
    void Render(void* out, int frames, LoopbackSampleType type);
    void CollectBuffers();

    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned int id = 0;
    };

    AudioDeviceKind _kind;
    std::unique_ptr<Native> _native;
    int _rate;
    LoopbackSampleType _sampleType = LoopbackSampleType::FLOAT32;
    AudioMixer _mixer;
    std::vector<std::weak_ptr<AudioSource>> _sources;
    std::unordered_map<const AudioClip*, Buffer> _buffers;
    bool _suspended = false;
};

} // namespace engine
