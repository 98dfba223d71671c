#pragma once

namespace engine {
class GameObject;
}

namespace ov::main {

class AboutWindowView;
class MainMenuController;
class PictureLibrary;

// The about window of the main menu, on the application's object so it is there in every scene: the
// version, the game's texts with their links, and the close badge. The menu's about button opens it.
class AboutWindow {
public:
    static constexpr const char* NAME = "About";
    static constexpr const char* TITLE_KEY = "about.title";
    static constexpr const char* INFO_KEY = "about.message";
    static constexpr const char* CREDENTIALS_KEY = "about.credentials";
    // Over the menu, under the loading screen.
    static constexpr int SORT_ORDER = 600;

    static AboutWindowView& Build(engine::GameObject& appObject, PictureLibrary& pictures,
                                  MainMenuController& menu);
};

} // namespace ov::main
