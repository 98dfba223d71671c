/*
 * Shows the bought product's picture and sends it flying. UpdateData chooses the picture, and Show
 * activates the object, starts the animation and raises OnShow straight away, without waiting for
 * the flight to end.
 */
#include "main/shop/ProductSuccessView.h"

#include "audio/IAudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "main/windows/ListWidgets.h"
#include "main/windows/WindowCallbacks.h"

namespace ov::main {

void ProductSuccessView::UpdateData(const std::shared_ptr<data::IHaveIcon>& iconHolder) {
    if (productImage != nullptr && pictures != nullptr) {
        ListWidgets::Show(*productImage, *pictures, iconHolder);
    }
}

void ProductSuccessView::PlaySound(std::shared_ptr<common::ILocator> locator) {
    if (successSound == nullptr || locator == nullptr) {
        return;
    }
    if (const auto audio = locator->Get<audio::IAudioService>()) {
        audio->PlaySound(successSound, {}, false);
    }
}

void ProductSuccessView::Show() {
    gameObject().SetActive(true);
    if (productImage != nullptr) {
        engine::Transform& image = productImage->transform();
        // The flight moves the picture, so its place is saved on the first Show. Later calls start
        // from that saved place and not from where the last flight ended.
        if (!_startPosition) {
            _startPosition = image.Position();
        }
        if (!_animationHelper) {
            _animationHelper.emplace();
        }
        _animationHelper->ScaleAndFlyRightTopCorner(&image, glm::vec3(0.0f), glm::vec3(1.0f), *_startPosition,
                                                    1.0f, 0.3f, nullptr, true, DeactivateLater(*this));
    }
    _onShow.Invoke();
}

} // namespace ov::main
