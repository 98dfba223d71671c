#pragma once

#include "adapter/contract/IView.h"
#include "common/event/Delegate.h"
#include "common/event/Event.h"
#include "data/entity/IClickable.h"
#include "data/entity/IHideable.h"
#include "data/entity/IShowable.h"
#include "main/animation/TweenAnimationHelper.h"
#include "main/i18n/I18nReaderView.h"
#include "main/windows/IStackedWindow.h"

#include <optional>

namespace engine {
class Button;
class Image;
class Transform;
} // namespace engine

namespace ov::main {

// Base of the small cards over a dimmed background with one button (ingredient card, product card).
class ModalWindowView : public I18nReaderView,
                        public virtual adapter::IView,
                        public virtual data::IClickable,
                        public virtual data::IShowable,
                        public virtual data::IHideable,
                        public IStackedWindow {
public:
    // The parts of the card's template; all live below the view's object.
    struct Parts {
        engine::Button* button = nullptr;
        // The animated card.
        engine::Transform* window = nullptr;
        // The dimming picture behind it.
        engine::Image* overlay = nullptr;
    };

    // Throws std::invalid_argument without a window.
    explicit ModalWindowView(Parts parts);

    bool IsHidden() const override;
    bool IsOpen() const override { return _opening.IsOpen() && !IsHidden(); }
    std::uint64_t OpenedAt() const override { return _opening.OpenedAt(); }
    const common::Action<>& OnClick() const override { return _onClick; }
    void SetOnClick(common::Action<> onClick) override { _onClick = std::move(onClick); }
    // Runs OnClick when one is set.
    void Click() override;
    common::IEvent<>& OnShow() override { return _onShow; }
    // Grows the card in from half size while the overlay fades to half opacity, then raises OnShow.
    void Show() override;
    common::IEvent<>& OnHide() override { return _onHide; }
    // Raises OnHide first, then rewinds the opening and turns the view inactive once rewound.
    void Hide() override;
    // Makes the button's only listener a call to Click; subclasses call it when they fill the card.
    virtual void UpdateView();

    const Parts& GetParts() const { return _parts; }

private:
    Parts _parts;
    std::optional<TweenAnimationHelper> _animationHelper;
    common::Action<> _onClick;
    WindowOpening _opening;
    common::Event<> _onShow;
    common::Event<> _onHide;
};

} // namespace ov::main
