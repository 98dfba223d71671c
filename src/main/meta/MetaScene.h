#pragma once

#include "audio/IAudioSound.h"
#include "common/locator/LocatorSource.h"
#include "data/entity/IShopEntity.h"
#include "data/entity/ITutorialEntity.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace ov::main {

struct GardenViewSettings;

class I18NReaderViewFactory;
class MetaController;
class PictureLibrary;

// The garden scene (build index 1): the camera rig, the garden with its slots, the bush card, the bottom
// bar and the object that carries the meta controller with its view factories.
class MetaScene {
public:
    static constexpr const char* CONTROLLER_OBJECT_NAME = "MetaController";
    static constexpr const char* CARD_OBJECT_NAME = "BushCard";
    static constexpr const char* PLAY_BUTTON = "PlayButton";
    static constexpr const char* PLAY_TITLE_KEY = "meta.card.play";
    static constexpr const char* AD_BUTTON = "AdButton";
    static constexpr const char* AD_TITLE_KEY = "bushcard.ad.button";
    static constexpr const char* CARD_OPEN_SOUND = "CardOpenSound";
    static constexpr const char* MUSIC = "GardenMusic";
    static constexpr const char* REWARDED_GOLD_SOUND = "RewardedGoldSound";

    using SoundLookup = std::function<std::shared_ptr<audio::IAudioSound>(const std::string& name)>;

    static constexpr const char* WINDOWS_OBJECT_NAME = "Windows";
    // Over the bottom bar, under the main menu.
    static constexpr int WINDOWS_SORT_ORDER = 200;
    static constexpr const char* LOADING_AD_OBJECT_NAME = "LoadingAdWindow";
    // Over the main menu (500), under the consent panels (600) that the first ad request opens over it.
    static constexpr int LOADING_AD_SORT_ORDER = 550;

    static void Register(engine::Engine& engine, SoundLookup sounds, common::LocatorSource appLocator,
                         std::shared_ptr<const GardenViewSettings> gardenViews,
                         std::shared_ptr<data::IShopEntity> shopDatabase,
                         std::shared_ptr<data::ITutorialEntity> tutorialSettings = nullptr);
    static MetaController& Build(engine::Engine& engine, const SoundLookup& sounds,
                                 const common::LocatorSource& appLocator,
                                 const GardenViewSettings& gardenViews,
                                 const std::shared_ptr<data::IShopEntity>& shopDatabase,
                                 const std::shared_ptr<data::ITutorialEntity>& tutorialSettings = nullptr);
    // The storage, recipe and shop windows with their card and warning, their templates and view factories;
    // returns the windows' root.
    static engine::GameObject& BuildEconomyWindows(engine::Engine& engine, engine::GameObject& controller,
                                                   const std::shared_ptr<PictureLibrary>& pictures,
                                                   I18NReaderViewFactory& viewFactory);
    // The garden of the loaded scene, or null.
    static MetaController* Find(const engine::Engine& engine);
};

} // namespace ov::main
