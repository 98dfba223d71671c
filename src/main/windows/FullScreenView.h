#pragma once

#include "adapter/contract/IView.h"
#include "audio/IAudioService.h"
#include "audio/IAudioSound.h"
#include "common/event/Event.h"
#include "data/entity/IHideable.h"
#include "data/entity/IShowable.h"
#include "main/animation/TweenAnimationHelper.h"
#include "main/i18n/I18nReaderView.h"
#include "main/windows/IStackedWindow.h"

#include <memory>
#include <optional>

namespace ov::main {

// Base of the screens that cover the scene (storage, shop, recipes, about): they grow in from half size,
// slide out to the right and play a close sound.
class FullScreenView : public I18nReaderView,
                       public virtual adapter::IView,
                       public virtual data::IShowable,
                       public virtual data::IHideable,
                       public IStackedWindow {
public:
    // May stay null: the window then closes silently.
    std::shared_ptr<audio::IAudioSound> closeSound;

    common::IEvent<>& OnShow() override { return _onShow; }
    common::IEvent<>& OnHide() override { return _onHide; }
    // Puts the view back where its last slide-out took it from, grows it in and raises OnShow.
    void Show() override;
    // Starts the slide-out (the view turns inactive when it ends), plays the close sound, raises OnHide.
    void Hide() override;
    bool IsHidden() const override;
    bool IsOpen() const override { return _opening.IsOpen() && !IsHidden(); }
    std::uint64_t OpenedAt() const override { return _opening.OpenedAt(); }

private:
    // Once per close; when the scene's audio service is not ready yet, once it is handed over.
    void PlayOnCloseSound();
    TweenAnimationHelper& AnimationHelper();

    std::optional<TweenAnimationHelper> _animationHelper;
    std::shared_ptr<audio::IAudioService> _audioService;
    WindowOpening _opening;
    common::Event<> _onShow;
    common::Event<> _onHide;
};

} // namespace ov::main
