#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace engine {

class AudioSource;

// A source on a scene object, made from the engine's AudioSystem and named after the object.
// It stops when the component is disabled and is dropped with the component.
class AudioSourceComponent : public Component {
public:
    explicit AudioSourceComponent(std::string mixerGroup = AudioMixer::MASTER);

    // Made on first use; throws std::logic_error when the engine has no AudioSystem.
    AudioSource& Source();
    // For holders that keep the source beyond a call, such as a routine waiting for the play to end.
    std::shared_ptr<AudioSource> SharedSource();

    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string _mixerGroup;
    std::shared_ptr<AudioSource> _source;
};

} // namespace engine
