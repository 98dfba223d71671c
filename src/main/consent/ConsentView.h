#pragma once

#include "adapter/consent/IConsentView.h"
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

// A consent panel over a dimmed background: a title, a message that may hold links, an action button and,
// where the panel offers a choice, a cancel button. Either button closes it.
class ConsentView : public I18nReaderView, public virtual adapter::IConsentView, public IStackedWindow {
public:
    static constexpr const char* TITLETXT = "consent.{0}.title";
    static constexpr const char* CANCEL_BUTTONTXT = "consent.button.cancel";
    static constexpr const char* OK_BUTTONTXT = "consent.button.ok";
    static constexpr const char* MESSAGETXT = "consent.{0}.message";

    // The parts of the template; the cancel button may be missing.
    engine::Button* cancelButton = nullptr;
    engine::Text* title = nullptr;
    engine::Text* message = nullptr;
    engine::Button* actionButton = nullptr;
    engine::Transform* window = nullptr;
    engine::Image* overlay = nullptr;

    // The action button runs OnClick and closes the panel; the cancel button only closes it.
    void Start() override;
    void OnDestroy() override;

    // Throws std::logic_error before the view has its text source.
    void UpdateMessage(const std::string& messageKey);

    common::IEvent<>& OnShow() override { return _onShow; }
    // Grows the panel in while the background dims to half, then raises OnShow.
    void Show() override;
    common::IEvent<>& OnHide() override { return _onHide; }
    // Rewinds the opening (the panel turns inactive once rewound) and raises OnHide at once.
    void Hide() override;
    bool IsHidden() const override;
    common::IEvent<>& OnDestroyEvent() override { return _onDestroyEvent; }
    const common::Action<>& OnClick() const override { return _onClick; }
    void SetOnClick(common::Action<> onClick) override { _onClick = std::move(onClick); }
    void Click() override;

    bool IsOpen() const override { return _opening.IsOpen() && !IsHidden(); }
    std::uint64_t OpenedAt() const override { return _opening.OpenedAt(); }

protected:
    std::string Localized(const std::string& key) const;

private:
    std::optional<TweenAnimationHelper> _animationHelper;
    WindowOpening _opening;
    common::Event<> _onShow;
    common::Event<> _onHide;
    common::Event<> _onDestroyEvent;
    common::Action<> _onClick;
};

} // namespace ov::main
