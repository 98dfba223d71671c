#pragma once

#include "audio/IAudioSound.h"
#include "businesslogic/i18n/II18nService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace ov::main {

class I18NReaderViewFactory;

// What the gallery shows, handed over by the start-up: real texts and sounds of the game's content.
struct GalleryContent {
    // A sound asset by name; null when there is none.
    std::function<std::shared_ptr<audio::IAudioSound>(const std::string& name)> sounds;
    // The text service of the running game; null before it exists.
    std::function<std::shared_ptr<businesslogic::II18nService>(engine::Engine& engine)> texts;
    // Text keys of the list window's lines.
    std::vector<std::string> listKeys;
    // The modal card shows one ingredient.
    std::string cardTitleKey;
    std::string cardMessageKey;
    // The bush on the 3D stage and the key of the title on its world-space card.
    std::string bushTemplate;
    std::string bushTitleKey;
};

// The window gallery (build index 5): our test bed for the window bases and the widgets. A bush on a small
// 3D stage with a world-space card over it, a slider, and buttons that open a full-screen list window with
// a scroll view, a modal card and the not-enough-gold warning, all through the scene's meta view factory.
class WindowGalleryScene {
public:
    static constexpr int BUILD_INDEX = 5;
    static constexpr const char* CONTROLLER_OBJECT_NAME = "GalleryController";
    static constexpr const char* LIST_WINDOW = "List";
    static constexpr const char* CARD_WINDOW = "Card";
    static constexpr const char* WARNING_WINDOW = "Warning";
    static constexpr const char* WORLD_CARD = "WorldCard";
    static constexpr const char* SLIDER = "Slider";
    static constexpr const char* LIST_BUTTON = "ListButton";
    static constexpr const char* CARD_BUTTON = "CardButton";
    static constexpr const char* WARNING_BUTTON = "WarningButton";
    static constexpr const char* WARNING_MESSAGE = "nogold";
    static constexpr const char* CLOSE_SOUND = "WindowCloseSound";
    static constexpr float SLIDER_MAX = 10.0f;

    static void Register(engine::Engine& engine, GalleryContent content);
    static I18NReaderViewFactory& Build(engine::Engine& engine, const GalleryContent& content);
};

} // namespace ov::main
