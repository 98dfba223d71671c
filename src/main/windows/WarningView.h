#pragma once

#include "adapter/window/IWarningView.h"
#include "common/event/Delegate.h"
#include "common/event/Event.h"
#include "main/animation/TweenAnimationHelper.h"
#include "main/i18n/I18nReaderView.h"
#include "main/windows/IStackedWindow.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace engine

namespace ov::main {

// A message box: title, message and action button texts come from keys built on one message key. Plain
// warnings take the general title; windows that derive from it may take the title from the message key.
class WarningView : public I18nReaderView, public virtual adapter::IWarningView, public IStackedWindow {
public:
    static constexpr const char* TITLETXT = "warning.{0}.title";
    static constexpr const char* MESSAGETXT = "warning.{0}.message";
    static constexpr const char* BUTTONTXT = "warning.{0}.button";
    static constexpr const char* GENERAL_TITLE = "general";

    // The parts of the template; the action button may be missing.
    struct Parts {
        engine::Text* title = nullptr;
        engine::Text* message = nullptr;
        engine::Button* actionButton = nullptr;
        // The animated card and the dimming picture behind it.
        engine::Transform* window = nullptr;
        engine::Image* overlay = nullptr;
    };

    // Throws std::invalid_argument without a window, title or message.
    explicit WarningView(Parts parts);

    // The key the title is built on; none takes the message key instead.
    virtual std::optional<std::string> DefaultTitle() const { return GENERAL_TITLE; }
    bool IsHidden() const override;
    bool IsOpen() const override { return _opening.IsOpen() && !IsHidden(); }
    std::uint64_t OpenedAt() const override { return _opening.OpenedAt(); }
    // Wires the action button to the current action.
    void Start() override;
    // Throws std::logic_error before the view has its text source.
    void UpdateMessage(const std::string& messageText) override;
    void UpdateMessageArgument(const std::string& argumentKey) override;
    void UpdateAction(common::Action<> newAction) override;
    common::IEvent<>& OnShow() override { return _onShow; }
    // Grows the card in from half size while the overlay fades to half opacity, then raises OnShow.
    void Show() override;
    common::IEvent<>& OnHide() override { return _onHide; }
    // Rewinds the opening (the view turns inactive once rewound) and raises OnHide at once.
    void Hide() override;

    const Parts& GetParts() const { return _parts; }

protected:
    std::string Localized(const char* pattern, const std::string& key) const;

private:
    std::string _messageKey;
    void RunAction();

    Parts _parts;
    std::optional<TweenAnimationHelper> _animationHelper;
    common::Action<> _onAction;
    WindowOpening _opening;
    common::Event<> _onShow;
    common::Event<> _onHide;
};

} // namespace ov::main
