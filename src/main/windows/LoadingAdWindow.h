#pragma once

namespace engine {
class GameObject;
}

namespace ov::main {

class I18NReaderViewFactory;
class LoadingAdView;
class PictureLibrary;

// The garden's loading-advertisement window: a card with its title, message, a spinner and the button that
// closes it after a failure, handed to the scene's view factory.
class LoadingAdWindow {
public:
    static constexpr const char* NAME = "LoadingAd";
    static constexpr const char* ACTION_BUTTON = "ActionButton";
    static constexpr const char* SPINNER = "Spinner";
    static constexpr const char* SPINNER_PICTURE = "icons/ui/spinner.png";

    static LoadingAdView& Build(engine::GameObject& canvas, PictureLibrary& pictures,
                                I18NReaderViewFactory& viewFactory);
};

} // namespace ov::main
