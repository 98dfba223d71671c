/*
 * Fills the bush card with data, switches it between play and countdown, animates it and keeps it
 * inside the screen. UpdateItem comes first, because it sets the slider's maximum that
 * UpdateBerriesCount then prints and translates the button labels. Both buttons end in Click,
 * which runs the one action given to SetOnClick. Show and Hide share one animation helper, and
 * LateUpdate corrects the card's sideways position each frame while the canvas is visible.
 */
#include "main/garden/BushCardView.h"

#include "audio/IAudioService.h"
#include "common/text/FormatError.h"
#include "common/text/TextFormat.h"
#include "engine/core/EngineLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "main/content/SpriteReference.h"
#include "main/menu/PictureLibrary.h"
#include "main/windows/WindowCallbacks.h"

#include <cmath>
#include <string>

namespace ov::main {

namespace {

// Screen pixels kept free beside a card pushed in from the edge.
constexpr float SCREEN_MARGIN = 8.0f;

std::string CountText(float value) {
    // The slider's maximum is a float; a whole one prints without decimals (3/10).
    if (std::floor(value) == value) {
        // The cast picks the integer overload; a float of 10 would print as 10.000000.
        return std::to_string(static_cast<long long>(value));
    }
    return common::Format("{0}", value);
}

} // namespace

void BushCardView::SetIcon(engine::Image* image, const std::shared_ptr<data::IHaveIcon>& icon) {
    if (image == nullptr) {
        return;
    }
    // A missing icon, an icon without a sprite reference or a missing picture library clears the
    // texture, so the picture of an earlier bush does not linger.
    const auto picture = icon == nullptr ? nullptr : icon->GetIcon<SpriteReference>();
    image->SetTexture(picture == nullptr || pictures == nullptr ? nullptr : pictures->Load(picture->key));
}

void BushCardView::UpdateItem(std::shared_ptr<data::IHaveIcon> cardIcon,
                              std::shared_ptr<data::IHaveIcon> berryProgressIcon,
                              std::shared_ptr<data::IHaveIcon> berryPlayIcon, int totalCount,
                              int levelCount) {
    SetIcon(bushCardIcon, cardIcon);
    SetIcon(progressIcon, berryProgressIcon);
    SetIcon(berryIcon, berryPlayIcon);
    if (timerText != nullptr) {
        timerText->gameObject().SetActive(false);
    }
    if (berriesCountSlider != nullptr) {
        berriesCountSlider->SetRange(0.0f, static_cast<float>(totalCount));
    }
    LabelButton(playButton, levelCount);
    LabelButton(adButton, std::nullopt);
    _onUpdate.Invoke();
}

void BushCardView::LabelButton(engine::Button* button, std::optional<int> argument) {
    if (button == nullptr) {
        return;
    }
    auto* label = button->gameObject().GetComponentInChildren<engine::Text>(true);
    if (label != nullptr) {
        // The label holds its text key only until the first call, which overwrites it with the
        // finished text. The translation is therefore kept per button, with its placeholder
        // intact, and later calls format that copy with a new number. Without a text service at
        // the first call, the key itself is what is kept.
        auto found = _localizedTitles.find(button);
        if (found == _localizedTitles.end()) {
            const std::string localized = _i18nService == nullptr
                                              ? label->GetText()
                                              : _i18nService->GetLocalizedTextByKey(label->GetText());
            found = _localizedTitles.emplace(button, localized).first;
        }
        std::string text = found->second;
        if (argument.has_value()) {
            try {
                // A translation with a broken placeholder is shown unformatted and logged, so the
                // card stays usable.
                text = common::Format(found->second, *argument);
            } catch (const common::FormatError& error) {
                engine::EngineLog::Warning("Bush card label: {}", error.what());
            }
        }
        label->SetText(text);
    }
    // UpdateItem runs again for each new bush; without clearing, one tap would run Click once for
    // every earlier update.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { Click(); });
}

void BushCardView::UpdateBerriesCount(int berriesCount) {
    const float maximum = berriesCountSlider == nullptr ? 0.0f : berriesCountSlider->MaxValue();
    if (berriesCountText != nullptr) {
        berriesCountText->SetText(std::to_string(berriesCount) + "/" + CountText(maximum));
    }
    if (berriesCountSlider != nullptr) {
        berriesCountSlider->SetValue(static_cast<float>(berriesCount));
    }
}

void BushCardView::UpdateTimer(const std::optional<std::string>& timerFormattedString) {
    if (timerText == nullptr) {
        engine::EngineLog::Error("No timer text reference!");
        return;
    }
    // No value and an empty string both mean that nothing is counting, which brings back the play
    // button.
    const bool counting = timerFormattedString.has_value() && !timerFormattedString->empty();
    timerText->SetText(timerFormattedString.value_or(""));
    timerText->gameObject().SetActive(counting);
    if (adButton != nullptr) {
        adButton->gameObject().SetActive(counting);
    }
    if (playButton != nullptr) {
        playButton->gameObject().SetActive(!counting);
    }
}

void BushCardView::Click() {
    if (_onClick) {
        _onClick();
    }
}

std::optional<data::OVVector3> BushCardView::Position() const {
    if (IsDestroyed()) {
        return std::nullopt;
    }
    const glm::vec3 position = transform().Position();
    return data::OVVector3{position.x, position.y, position.z};
}

void BushCardView::UpdatePosition(float x, float y, float z) {
    transform().SetPosition({x, y, z});
}

void BushCardView::Show() {
    if (!_animationHelper) {
        _animationHelper.emplace();
    }
    engine::Transform* target = panel != nullptr ? panel : &transform();
    // Measured only once: on a later Show the panel may still be shrunk by the animation, and that
    // size would become the new full size.
    if (!_scale) {
        _scale = target->LocalScale();
    }
    _animationHelper->Scale(target, glm::vec3(0.0f), *_scale, ANIM_DURATION, nullptr, false);
    gameObject().SetActive(true);
    _onShow.Invoke();
}

void BushCardView::Hide() {
    // Before the first Show there is no helper, so nothing is played or deactivated here, but the
    // hide event is still raised.
    if (_animationHelper) {
        _animationHelper->PlayBackwards(panel != nullptr ? panel : &transform(), DeactivateLater(*this));
    }
    _onHide.Invoke();
}

bool BushCardView::IsHidden() const {
    return IsDestroyed() || !gameObject().ActiveInHierarchy();
}

void BushCardView::LateUpdate() {
    if (canvas == nullptr || !canvas->IsVisible()) {
        return;
    }
    auto& rect = engine::RectTransform::Of(canvas->gameObject());
    const float width = rect.sizeDelta.x * canvas->ScaleFactor();
    const auto screenWidth = static_cast<float>(canvas->Screen().pixelWidth);
    // A card too wide for the screen with both margins stays centred on its point. The test for
    // zero width also protects the division below.
    if (width <= 0.0f || width + 2.0f * SCREEN_MARGIN > screenWidth) {
        rect.pivot.x = 0.5f;
        return;
    }
    const float centre = canvas->WorldScreenPoint().x;
    const float left = centre - width * 0.5f;
    float shift = 0.0f;
    if (left < SCREEN_MARGIN) {
        shift = SCREEN_MARGIN - left;
    } else if (left + width > screenWidth - SCREEN_MARGIN) {
        shift = screenWidth - SCREEN_MARGIN - (left + width);
    }
    // Moving the pivot slides the card while its point stays over the bush. On a 1080 pixel
    // screen, a 400 pixel card centred at 100 has its left edge at -100, so shift is 108 and the
    // pivot 0.5 - 108 / 400 = 0.23, which puts the edge at 100 - 92 = 8. The result is worked out
    // from the centred position each time, so shifts do not add up.
    rect.pivot.x = 0.5f - shift / width;
}

void BushCardView::PlaySound(std::shared_ptr<common::ILocator> locator) {
    if (openSound != nullptr && locator != nullptr) {
        locator->Get<audio::IAudioService>()->PlaySound(openSound, {}, true);
    }
}

} // namespace ov::main
