#pragma once

#include "common/event/Delegate.h"
#include "common/locator/ILocator.h"
#include "common/locator/LocatorSource.h"
#include "data/enums/GameStage.h"
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "main/audio/IAudioMenu.h"
#include "main/menu/IAboutWindow.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Button;
class Engine;
class GameObject;
} // namespace engine

namespace ov::main {

class PictureLibrary;

// The pop-up menu of the whole run, on the application's object: a menu button that opens and closes the
// sound, music, about, language and exit buttons placed below it. Exit shows only in a level, the language
// switch (in exit's place) only in the garden, about only when the about window is there.
class MainMenuController : public engine::Component, public IAudioMenu {
public:
    static constexpr const char* MENU_ICON = "icons/ui/menu.png";
    static constexpr const char* SOUND_ON_ICON = "icons/ui/sound_on.png";
    static constexpr const char* SOUND_OFF_ICON = "icons/ui/sound_off.png";
    static constexpr const char* MUSIC_ON_ICON = "icons/ui/music_on.png";
    static constexpr const char* MUSIC_OFF_ICON = "icons/ui/music_off.png";
    static constexpr const char* EXIT_ICON = "icons/ui/exit.png";
    static constexpr const char* ABOUT_ICON = "icons/ui/about.png";

    struct Buttons {
        engine::Button* soundButton = nullptr;
        engine::Button* musicButton = nullptr;
        engine::Button* exitButton = nullptr;
        engine::Button* menuButton = nullptr;
        // Optional: a menu without it has no language switch.
        engine::Button* languageButton = nullptr;
        // May be missing: a menu without it has no about.
        engine::Button* aboutButton = nullptr;
    };

    // The window the about button opens, given the application's text source first; set by its builder.
    IAboutWindow* aboutWindowView = nullptr;

    MainMenuController(Buttons buttons, common::LocatorSource appLocator);

    // Builds the menu's canvas and buttons under `appObject` (the application's object) and adds the
    // controller to it; appLocator gives the started application's locator.
    static MainMenuController& Create(engine::GameObject& appObject, PictureLibrary& pictures,
                                      common::LocatorSource appLocator = {});

    void InitSoundButton(common::Action<> onClick, bool state) override;
    void InitMusicButton(common::Action<> onClick, bool state) override;
    // A tap runs onClick, then closes the menu. Each call replaces the previous level's listeners: the menu
    // outlives every level, and an earlier level's quit must not run again nor close the menu twice.
    void InitExitButton(common::Action<> onClick);
    void ToggleMenu();
    // One rule for what is on top: the menu opens above the windows, and a window that opens closes it; the
    // about window, opened from the menu, stands above it instead and closes it when it closes.
    void CloseMenu();
    // Called by every window as it opens: closes the run's menu, if there is one.
    static void CloseForWindow(engine::Engine& engine);

    bool IsMenuOpened() const { return _isMenuOpened; }
    bool IsLevelScene() const { return _isLevelScene; }
    const Buttons& GetButtons() const { return _buttons; }

    // Takes the application's locator only now, so the menu may be created before the application (which
    // hands the menu to the audio controller when it is enabled).
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateLevelPause();
    engine::UiEvent<>::ListenerId InitButton(engine::Button* button, common::Action<> onClick,
                                             std::optional<bool> state);
    void OnSceneChanged(data::GameStage stage);
    void ShowAbout();
    void OnAboutHidden();

    Buttons _buttons;
    bool _isLevelScene = false;
    bool _isMenuOpened = false;
    // This menu paused the level when it opened there, and resumes it when it closes, wherever.
    bool _hasPausedLevel = false;
    bool _openingAbout = false;
    bool _watchingAbout = false;
    common::LocatorSource _appLocator;
    std::shared_ptr<common::ILocator> _locator;
    std::vector<engine::UiEvent<>::ListenerId> _exitListeners;
};

} // namespace ov::main
