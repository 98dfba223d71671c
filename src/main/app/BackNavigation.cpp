#include "main/app/BackNavigation.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "main/about/AboutWindowView.h"
#include "main/menu/MainMenuController.h"
#include "main/tutorial/TutorialViewFactory.h"
#include "main/windows/WindowStack.h"

namespace ov::main {

namespace {

constexpr const char* CLOSE_BUTTON = "CloseButton";

// The window's own close badge, when it shows one that takes taps now.
engine::Button* CloseBadge(engine::GameObject& window) {
    for (engine::Button* button : window.GetComponentsInChildren<engine::Button>(false)) {
        if (button->gameObject().Name() == CLOSE_BUTTON && button->IsInteractable()) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

BackNavigation& BackNavigation::Create(engine::GameObject& appObject, common::LocatorSource appLocator) {
    return appObject.AddComponent<BackNavigation>(std::move(appLocator));
}

void BackNavigation::Start() {
    if (auto* input = gameObject().engine().GetSystem<engine::InputSystem>()) {
        input->OnBack.AddPersistentListener(*this, [this] { Back(); });
    }
}

void BackNavigation::Back() {
    engine::Engine& engine = gameObject().engine();
    // A tutorial step waits for its own tap; Back must not take its window or menu away.
    if (const auto locator = _appLocator ? _appLocator() : nullptr;
        locator != nullptr && TutorialViewFactory::IsStepOnScreen(*locator)) {
        return;
    }
    auto* menu = engine.FindObjectOfType<MainMenuController>(true);
    IStackedWindow* top = WindowStack::Top(engine);
    // The menu opens above every window but the about window, which it opened itself.
    const bool aboutOnTop = dynamic_cast<AboutWindowView*>(top) != nullptr;
    if (menu != nullptr && menu->IsMenuOpened() && !aboutOnTop) {
        menu->CloseMenu();
        return;
    }
    if (top != nullptr) {
        auto& window = dynamic_cast<engine::Component&>(*top).gameObject();
        if (engine::Button* badge = CloseBadge(window)) {
            badge->onClick.Invoke();
        }
        return;
    }
    if (menu != nullptr) {
        menu->ToggleMenu();
    }
}

} // namespace ov::main
