#pragma once

#include "adapter/shop/IProductSuccessView.h"
#include "audio/IAudioSound.h"
#include "common/event/Event.h"
#include "main/animation/TweenAnimationHelper.h"
#include "main/i18n/I18nReaderView.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>

namespace engine {
class Image;
}

namespace ov::main {

class PictureLibrary;

// After a purchase, the product's picture grows in and flies to the top-right corner, where the gold is.
class ProductSuccessView : public I18nReaderView, public virtual adapter::IProductSuccessView {
public:
    engine::Image* productImage = nullptr;
    std::shared_ptr<audio::IAudioSound> successSound;
    std::shared_ptr<PictureLibrary> pictures;

    void UpdateData(const std::shared_ptr<data::IHaveIcon>& iconHolder) override;
    void PlaySound(std::shared_ptr<common::ILocator> locator) override;
    common::IEvent<>& OnShow() override { return _onShow; }
    void Show() override;

private:
    std::optional<glm::vec3> _startPosition;
    std::optional<TweenAnimationHelper> _animationHelper;
    common::Event<> _onShow;
};

} // namespace ov::main
