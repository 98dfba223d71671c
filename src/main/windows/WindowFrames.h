#pragma once

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace ov::main {

class PictureLibrary;

// The widgets of a small card over a dimmed background: the modal cards and the warnings.
struct CardFrame {
    engine::GameObject* root = nullptr;
    engine::Image* overlay = nullptr;
    engine::RectTransform* card = nullptr;
    engine::Text* title = nullptr;
    engine::Text* message = nullptr;
    // Named for its role ("OkButton", "ActionButton"); its label is its only text.
    engine::Button* button = nullptr;
    engine::Button* closeButton = nullptr;
};

// The widgets of a window that covers the screen: a backdrop, its panel, title, close button and the area
// below the title for its content.
struct ScreenFrame {
    engine::GameObject* root = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::Text* title = nullptr;
    engine::RectTransform* content = nullptr;
    engine::Button* closeButton = nullptr;
};

// Builds the windows in the game's style: a warm card with a coral border, a plum title, a close badge in
// the card's top-right corner. Texts start empty; the views fill them. The root starts inactive, as windows
// stay hidden until shown.
class WindowFrames {
public:
    static constexpr const char* CARD_PICTURE = "icons/ui/card_panel.png";
    static constexpr const char* SCREEN_PICTURE = "icons/ui/screen_panel.png";
    static constexpr const char* BUTTON_PICTURE = "icons/ui/button.png";
    static constexpr const char* CLOSE_PICTURE = "icons/ui/close.png";
    static constexpr const char* CLOSE_BUTTON = "CloseButton";

    static constexpr glm::vec2 CARD_SIZE{920.0f, 840.0f};
    static constexpr glm::vec2 SCREEN_SIZE{1000.0f, 1600.0f};
    // Below the run-wide menu button in the top-right corner.
    static constexpr float SCREEN_OFFSET = 140.0f;
    // What a full-screen window lays over the scene it covers.
    static constexpr glm::vec4 BACKDROP{0.93f, 0.97f, 0.92f, 1.0f};
    static constexpr glm::vec2 BUTTON_SIZE{640.0f, 170.0f};
    // At least 48 dp (about 130 reference pixels) for a finger.
    static constexpr float CLOSE_SIZE = 140.0f;
    static constexpr float TITLE_FONT_SIZE = 80.0f;
    static constexpr float MESSAGE_FONT_SIZE = 54.0f;
    static constexpr float BUTTON_FONT_SIZE = 56.0f;
    static constexpr glm::vec4 INK{0.36f, 0.24f, 0.42f, 1.0f};
    // The smallest readable size at the reference resolution: window and list texts that do not fit (a
    // longer language, a smaller screen) shrink down to it.
    static constexpr float MIN_FONT_SIZE = 36.0f;
    // Faded in to half opacity by the window animation.
    static constexpr glm::vec4 DIMMING{0.16f, 0.08f, 0.18f, 0.0f};

    static CardFrame Card(engine::GameObject& canvas, PictureLibrary& pictures, const std::string& name,
                          const std::string& buttonName);
    static ScreenFrame Screen(engine::GameObject& canvas, PictureLibrary& pictures, const std::string& name);
};

} // namespace ov::main
