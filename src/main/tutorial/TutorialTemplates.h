#pragma once

#include "audio/IAudioSound.h"
#include "main/tutorial/TutorialViewSettings.h"

#include <memory>

namespace engine {
class AssetLoader;
class Engine;
class GameObject;
} // namespace engine

namespace ov::main {

class PictureLibrary;

// The tutorial's step view templates in the asset loader, under the keys of the view settings. Each is a
// screen-space canvas over the game's windows, inactive until its step shows it.
class TutorialTemplates {
public:
    // clickSound is the sound of the speech's tap, as every button of the game has one.
    static void Register(engine::AssetLoader& loader, const TutorialViewSettings& settings,
                         std::shared_ptr<PictureLibrary> pictures,
                         std::shared_ptr<audio::IAudioSound> clickSound);

    static engine::GameObject& BuildSpeech(engine::Engine& engine, const TutorialViewSettings& settings,
                                           const std::shared_ptr<PictureLibrary>& pictures,
                                           const std::shared_ptr<audio::IAudioSound>& clickSound);
    static engine::GameObject& BuildHand(engine::Engine& engine, const TutorialViewSettings& settings,
                                         PictureLibrary& pictures);
    static engine::GameObject& BuildCutout(engine::Engine& engine, const TutorialViewSettings& settings);
    static engine::GameObject& BuildMessage(engine::Engine& engine, const TutorialViewSettings& settings,
                                            const TutorialViewSettings::Message& message,
                                            PictureLibrary& pictures);
    static engine::GameObject& BuildRecipeHint(engine::Engine& engine, const TutorialViewSettings& settings,
                                               const TutorialViewSettings::RecipeHint& hint,
                                               PictureLibrary& pictures);

    // The object a tap continues a speech on.
    static constexpr const char* SPEECH_BUTTON = "TutorialSpeech";
    static constexpr const char* DIM_LAYER = "TutorialDim";
};

} // namespace ov::main
