/*
 * Builds and runs the pop-up menu that hangs under the application's object. Create lays out the
 * canvas and the buttons, with all but the menu button as its inactive children, and hands them to
 * the controller. Start takes the locator, wires the menu and about taps and subscribes to scene
 * changes, while the sound, music and exit actions come from outside through the Init methods.
 * Opening and closing both go through ToggleMenu, which works out from the scene kind and the
 * about window what to show, and pauses a level while the menu is open in it.
 */
#include "main/menu/MainMenuController.h"

#include "businesslogic/service/IGameLoopService.h"

#include "businesslogic/i18n/II18nService.h"
#include "businesslogic/service/ISceneLoadingService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "main/menu/IconSwitcher.h"
#include "main/menu/LanguageButton.h"
#include "main/menu/PictureLibrary.h"
#include "main/ui/UiWidgets.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace ov::main {

namespace {

// Above the scenes' own screens, below the loading screen.
constexpr int MENU_SORT_ORDER = 500;
// At least 48 dp: about 130 reference pixels.
constexpr float BUTTON_SIZE = 140.0f;
constexpr float MARGIN = 36.0f;
constexpr float SPACING = 24.0f;
constexpr glm::vec4 PRESSED_TINT{0.86f, 0.80f, 0.86f, 1.0f};

// Makes a square button whose image keeps the picture's proportions. Only the size is set here;
// anchors, pivot and position are left to the caller.
engine::Button& MakeIconButton(engine::GameObject& parent, const std::string& name,
                               std::shared_ptr<engine::Texture> picture) {
    engine::RectTransform& rect = MakeRect(parent, name);
    engine::GameObject& object = rect.gameObject();
    rect.sizeDelta = {BUTTON_SIZE, BUTTON_SIZE};
    engine::Image& image = object.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.SetTexture(std::move(picture));
    engine::Button& button = object.AddComponent<engine::Button>();
    button.pressedColor = PRESSED_TINT;
    return button;
}

// A switch button: the first picture is its "on" state.
engine::Button& MakeSwitchButton(engine::GameObject& parent, const std::string& name,
                                 PictureLibrary& pictures, const char* onIcon, const char* offIcon) {
    // The same texture is the button's starting image and the switcher's first picture, so the
    // button shows "on" until InitButton sets the real state.
    auto on = pictures.Load(onIcon);
    engine::Button& button = MakeIconButton(parent, name, on);
    button.gameObject().AddComponent<IconSwitcher>(*button.gameObject().GetComponent<engine::Image>(), on,
                                                   pictures.Load(offIcon));
    return button;
}

} // namespace

MainMenuController::MainMenuController(Buttons buttons, common::LocatorSource appLocator)
    : _buttons(buttons), _appLocator(std::move(appLocator)) {
    // The language and about buttons may be null, so they are not checked here, and later code
    // must allow for that.
    if (_buttons.menuButton == nullptr || _buttons.soundButton == nullptr ||
        _buttons.musicButton == nullptr || _buttons.exitButton == nullptr) {
        throw std::invalid_argument("MainMenuController: every button must be given");
    }
}

// The locator source is copied into the language button and moved into the controller only at the
// end, because both need it.
MainMenuController& MainMenuController::Create(engine::GameObject& appObject, PictureLibrary& pictures,
                                               common::LocatorSource appLocator) {
    engine::Engine& engine = appObject.engine();
    engine::GameObject& root = engine.CreateObject("MainMenu", &appObject.transform());
    root.AddComponent<engine::Canvas>().sortOrder = MENU_SORT_ORDER;

    engine::Button& menu = MakeIconButton(root, "MenuButton", pictures.Load(MENU_ICON));
    // Anchor and pivot share one corner of the canvas, so the offset leaves MARGIN free on both
    // sides of the button.
    engine::RectTransform& menuRect = engine::RectTransform::Of(menu.gameObject());
    menuRect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    menuRect.pivot = {1.0f, 0.0f};
    menuRect.anchoredPosition = {-MARGIN, MARGIN};

    Buttons buttons;
    buttons.menuButton = &menu;
    buttons.soundButton =
        &MakeSwitchButton(menu.gameObject(), "SoundButton", pictures, SOUND_ON_ICON, SOUND_OFF_ICON);
    buttons.musicButton =
        &MakeSwitchButton(menu.gameObject(), "MusicButton", pictures, MUSIC_ON_ICON, MUSIC_OFF_ICON);
    buttons.exitButton = &MakeIconButton(menu.gameObject(), "ExitButton", pictures.Load(EXIT_ICON));
    buttons.languageButton =
        &MakeIconButton(menu.gameObject(), "LanguageButton", pictures.Load(LanguageButton::ICON));
    LanguageButton::AddTo(*buttons.languageButton, appLocator);
    buttons.aboutButton = &MakeIconButton(menu.gameObject(), "AboutButton", pictures.Load(ABOUT_ICON));
    int slot = 0;
    // Each slot is a button and a gap further on: sound is offset by 24, music by 24 + 164 = 188,
    // about by 352 and exit by 516. The order of this list is the order on screen.
    for (engine::Button* button :
         {buttons.soundButton, buttons.musicButton, buttons.aboutButton, buttons.exitButton}) {
        engine::RectTransform& rect = engine::RectTransform::Of(button->gameObject());
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.pivot = {0.5f, 0.0f};
        rect.anchoredPosition = {0.0f, SPACING + static_cast<float>(slot++) * (BUTTON_SIZE + SPACING)};
        // The menu starts closed.
        button->gameObject().SetActive(false);
    }
    // Exit's place: the two never show together.
    const engine::RectTransform& exitRect = engine::RectTransform::Of(buttons.exitButton->gameObject());
    engine::RectTransform& languageRect = engine::RectTransform::Of(buttons.languageButton->gameObject());
    languageRect.SetAnchors(exitRect.anchorMin, exitRect.anchorMax);
    languageRect.pivot = exitRect.pivot;
    languageRect.anchoredPosition = exitRect.anchoredPosition;
    buttons.languageButton->gameObject().SetActive(false);
    return appObject.AddComponent<MainMenuController>(buttons, std::move(appLocator));
}

// Adds a listener and does not replace an earlier one. With two of them a tap would flip the
// picture twice and leave it looking unchanged, so this is for one call per menu, as is
// InitMusicButton.
void MainMenuController::InitSoundButton(common::Action<> onClick, bool state) {
    InitButton(_buttons.soundButton, std::move(onClick), state);
}

void MainMenuController::InitMusicButton(common::Action<> onClick, bool state) {
    InitButton(_buttons.musicButton, std::move(onClick), state);
}

void MainMenuController::InitExitButton(common::Action<> onClick) {
    for (const auto id : _exitListeners) {
        _buttons.exitButton->onClick.RemoveListener(id);
    }
    // The braces evaluate from left to right, so the caller's action is registered before
    // ToggleMenu. Both ids are kept so that the next call can remove both.
    _exitListeners = {InitButton(_buttons.exitButton, std::move(onClick), std::nullopt),
                      InitButton(_buttons.exitButton,
                                 common::Action<>::Bind(this, &MainMenuController::ToggleMenu),
                                 std::nullopt)};
}

// Flips the open flag first, since both the pause and the visibility below are worked out from it.
// When closing, every child button is hidden whatever the scene.
void MainMenuController::ToggleMenu() {
    _isMenuOpened = !_isMenuOpened;
    UpdateLevelPause();
    // The argument true brings in inactive objects too; the buttons of a closed menu are inactive
    // and could not be found for opening otherwise. The search also returns the menu button
    // itself, which has to stay visible.
    for (engine::Button* button :
         _buttons.menuButton->gameObject().GetComponentsInChildren<engine::Button>(true)) {
        if (button == _buttons.menuButton) {
            continue;
        }
        // In the garden with an about window this shows sound, music, about and language; in a
        // level exit takes the place of language. A null language or about button matches no found
        // button, so its condition does no harm.
        const bool show = _isMenuOpened && (button != _buttons.exitButton || _isLevelScene) &&
                          (button != _buttons.languageButton || !_isLevelScene) &&
                          (button != _buttons.aboutButton || aboutWindowView != nullptr);
        button->gameObject().SetActive(show);
    }
}

void MainMenuController::UpdateLevelPause() {
    // The level holds still while its menu is open: berries stop ageing and drags do not turn the bush.
    const bool pause = _isMenuOpened && _isLevelScene;
    // The service is called only on a change, so each pause is matched by one resume. A menu
    // opened and closed in the garden never touches the game loop. Before Start there is no
    // locator, and the flag stays as it was because nothing was paused.
    if (pause == _hasPausedLevel || _locator == nullptr) {
        return;
    }
    _hasPausedLevel = pause;
    _locator->Get<businesslogic::IGameLoopService>()->SetPauseGame(pause);
}

void MainMenuController::CloseMenu() {
    if (_isMenuOpened) {
        ToggleMenu();
    }
}

// Does nothing while ShowAbout is opening its window, or the about window would close the very
// menu it was opened from.
void MainMenuController::CloseForWindow(engine::Engine& engine) {
    if (auto* menu = engine.FindObjectOfType<MainMenuController>(); menu != nullptr && !menu->_openingAbout) {
        menu->CloseMenu();
    }
}

void MainMenuController::Start() {
    _locator = _appLocator ? _appLocator() : nullptr;
    if (_locator == nullptr) {
        throw std::logic_error("MainMenuController: no started application");
    }
    // The state matters only to a button with an IconSwitcher; the menu button made by Create has
    // none, so true changes nothing there.
    InitButton(_buttons.menuButton, common::Action<>::Bind(this, &MainMenuController::ToggleMenu), true);
    if (_buttons.aboutButton != nullptr) {
        InitButton(_buttons.aboutButton, common::Action<>::Bind(this, &MainMenuController::ShowAbout),
                   std::nullopt);
    }
    _locator->Get<businesslogic::ISceneLoadingService>()->OnSceneChanged().Add(
        common::Action<data::GameStage>::Bind(this, &MainMenuController::OnSceneChanged));
}

void MainMenuController::OnDestroy() {
    // The locator is null when Start did not run or found no application, and then nothing was
    // subscribed. An action bound anew to the same object and method stands for the one Start
    // added, so none is stored.
    if (_locator != nullptr) {
        _locator->Get<businesslogic::ISceneLoadingService>()->OnSceneChanged().Remove(
            common::Action<data::GameStage>::Bind(this, &MainMenuController::OnSceneChanged));
    }
}

// Adds onClick to the button and, if the button has an IconSwitcher, a flip of its picture after
// it. A given state only sets the starting picture and does not run onClick. With state true the
// picture is "on", after one tap "off", after two "on" again, so it stays right as long as every
// tap really changes the setting. Returns the id needed to remove the listener.
engine::UiEvent<>::ListenerId MainMenuController::InitButton(engine::Button* button, common::Action<> onClick,
                                                             std::optional<bool> state) {
    auto* switcher = button->gameObject().GetComponent<IconSwitcher>();
    std::function<void()> toggle;
    // Without a switcher toggle stays empty and is skipped on a tap, which is why the exit button
    // can carry two of these listeners.
    if (switcher != nullptr) {
        toggle = ov::base::OwnerBound(*switcher, [switcher] { switcher->ToggleIcon(); });
    }
    const auto id = button->onClick.AddListener(*this, [onClick = std::move(onClick), toggle] {
        if (onClick) {
            onClick();
        }
        if (toggle) {
            toggle();
        }
    });
    if (state.has_value() && switcher != nullptr) {
        switcher->SwitchIcon(*state);
    }
    return id;
}

void MainMenuController::ShowAbout() {
    if (aboutWindowView == nullptr) {
        return;
    }
    aboutWindowView->SetDataSource(_locator->Get<businesslogic::II18nService>());
    // The window is reused between openings, so it is subscribed to once; otherwise each opening
    // would add another OnHide call.
    if (!_watchingAbout) {
        aboutWindowView->OnHide().Add(common::Action<>::Bind(this, &MainMenuController::OnAboutHidden));
        _watchingAbout = true;
    }
    // Set just around Show, during which the window calls CloseForWindow; windows opened later
    // close the menu as usual.
    _openingAbout = true;
    aboutWindowView->Show();
    _openingAbout = false;
}

void MainMenuController::OnAboutHidden() {
    // The menu may already be closed by now, for example by a scene change, and CloseMenu then
    // does nothing.
    CloseMenu();
}

void MainMenuController::OnSceneChanged(data::GameStage stage) {
    // The scene kind must be set before closing. Leaving a level with the menu open then gives
    // pause = false against a recorded pause, and the game loop is resumed.
    _isLevelScene = stage == data::GameStage::CORE;
    CloseMenu();
}

} // namespace ov::main
