/*
 * Makes the object's audio source on the first request and hands out the same one afterwards, so
 * an object that never plays a sound never needs an AudioSystem.
 */
#include "engine/audio/AudioSourceComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <stdexcept>

namespace engine {

AudioSourceComponent::AudioSourceComponent(std::string mixerGroup) : _mixerGroup(std::move(mixerGroup)) {}

AudioSource& AudioSourceComponent::Source() {
    return *SharedSource();
}

std::shared_ptr<AudioSource> AudioSourceComponent::SharedSource() {
    if (!_source) {
        auto* system = gameObject().engine().GetSystem<AudioSystem>();
        if (system == nullptr) {
            throw std::logic_error("AudioSourceComponent on " + gameObject().Name() +
                                   " needs an AudioSystem");
        }
        _source = system->CreateSource(gameObject().Name(), _mixerGroup);
    }
    return _source;
}

void AudioSourceComponent::OnDisable() {
    if (_source) {
        _source->Stop();
    }
}

void AudioSourceComponent::OnDestroy() {
    // Does nothing if no source was ever asked for. Others may still share the source, so it is
    // stopped before this reference is dropped.
    if (_source) {
        _source->Stop();
        _source.reset();
    }
}

} // namespace engine
