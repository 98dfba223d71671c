#pragma once

#include "audio/IAudioSound.h"
#include "common/locator/LocatorSource.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace ov::main {

class MetaController;

// The garden scene (build index 1): the camera rig, the garden with its slots, the bush card, the bottom
// bar and the object that carries the meta controller with its view factories.
class MetaScene {
public:
    static constexpr const char* CONTROLLER_OBJECT_NAME = "MetaController";
    static constexpr const char* CARD_OBJECT_NAME = "BushCard";
    static constexpr const char* PLAY_BUTTON = "PlayButton";
    static constexpr const char* PLAY_TITLE_KEY = "meta.card.play";
    static constexpr const char* CARD_OPEN_SOUND = "CardOpenSound";
    static constexpr const char* MUSIC = "GardenMusic";

    using SoundLookup = std::function<std::shared_ptr<audio::IAudioSound>(const std::string& name)>;

    static void Register(engine::Engine& engine, SoundLookup sounds, common::LocatorSource appLocator);
    static MetaController& Build(engine::Engine& engine, const SoundLookup& sounds,
                                 const common::LocatorSource& appLocator);
    // The garden of the loaded scene, or null.
    static MetaController* Find(const engine::Engine& engine);
};

} // namespace ov::main
