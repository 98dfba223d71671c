#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineSystem.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioSource;

// The audio device plugged into the frame: play states are read at the end of every frame by real time,
// and the device is suspended while the application is paused.
class AudioSystem : public IEngineSystem {
public:
    AudioSystem(Engine& engine, std::shared_ptr<AudioDevice> device);
    // The default output, or a silent device for a backend that has no audio.
    static std::unique_ptr<AudioSystem> Create(Engine& engine, bool backendHasAudio);
    ~AudioSystem() override;

    AudioDevice& Device() { return *_device; }
    AudioMixer& Mixer() { return _device->Mixer(); }
    std::shared_ptr<AudioSource> CreateSource(std::string name,
                                              const std::string& mixerGroup = AudioMixer::MASTER);

    void EndFrame(Engine& engine) override;

private:
    Engine& _engine;
    std::shared_ptr<AudioDevice> _device;
    std::uint64_t _pauseListener = 0;
};

} // namespace engine
