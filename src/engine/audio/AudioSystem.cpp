/*
 * Ties the audio device to the engine. A pause listener suspends and resumes the device, and each
 * frame ends with an update by unscaled time, so slow motion in the game does not distort it.
 * Sources come straight from the device.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine, std::shared_ptr<AudioDevice> device)
    : _engine(engine), _device(std::move(device)) {
    _pauseListener = engine.application().AddPauseListener([this](bool paused) {
        if (paused) {
            _device->Suspend();
        } else {
            _device->Resume();
        }
    });
}

std::unique_ptr<AudioSystem> AudioSystem::Create(Engine& engine, bool backendHasAudio) {
    auto device =
        backendHasAudio ? AudioDevice::OpenDefault() : AudioDevice::OpenSilent("the backend has no audio");
    return std::make_unique<AudioSystem>(engine, std::move(device));
}

AudioSystem::~AudioSystem() {
    // The listener captures this object, so it must not outlive it; the engine's application must
    // still exist here.
    _engine.application().RemovePauseListener(_pauseListener);
}

std::shared_ptr<AudioSource> AudioSystem::CreateSource(std::string name, const std::string& mixerGroup) {
    return _device->CreateSource(std::move(name), mixerGroup);
}

void AudioSystem::EndFrame(Engine& engine) {
    _device->Update(engine.time().UnscaledDeltaTime());
}

} // namespace engine
