#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace ov::main {

class I18NReaderViewFactory;
class PictureLibrary;
class WarningView;

// The garden scene's plain warning ("nogold", "notready", ...): a card with its title, message and one
// action button, handed to the scene's view factory.
class WarningWindow {
public:
    static constexpr const char* NAME = "Warning";
    static constexpr const char* ACTION_BUTTON = "ActionButton";

    static WarningView& Build(engine::GameObject& canvas, PictureLibrary& pictures,
                              I18NReaderViewFactory& viewFactory);
};

} // namespace ov::main
