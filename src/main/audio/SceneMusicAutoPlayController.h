#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace ov::main {

class AudioSoundSO;

// Starts its scene's music when its object starts, replacing whatever music played before. The service is
// the one the application's audio controller made (the one every scene locator hands out).
class SceneMusicAutoPlayController : public engine::Component {
public:
    std::shared_ptr<AudioSoundSO> sceneMusic;

    void Start() override;
};

} // namespace ov::main
