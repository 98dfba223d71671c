/*
 * Shows the gold and plays two rewards, coins for a rise in gold and berries for a harvest. Calls
 * from outside record what is due, and Update starts it once the screen is uncovered, then moves
 * flyers and figures by the unscaled clock. For a count, _countWaiting gives way to _countStart,
 * and EndCount clears both and puts the bar back; for a harvest, _harvestPoint gives way to
 * _popStart. _shownGold holds the last settled figure, not the one passing by during a count.
 */
#include "main/meta/UIMainMenu.h"

#include "common/text/GoldText.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/audio/ButtonSoundController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace ov::main {

namespace {

// Whether something over the counting bar covers the whole screen (an advertisement, the loading screen, a
// consent panel): a reward shown behind it would pass unseen.
bool CoveredAbove(const engine::Engine& engine, int sortOrder) {
    const engine::ScreenInfo screen = engine::UiScreen(engine);
    for (const engine::Canvas* canvas : engine.FindObjectsOfType<engine::Canvas>()) {
        if (canvas->sortOrder <= sortOrder) {
            continue;
        }
        for (const engine::Image* image : canvas->gameObject().GetComponentsInChildren<engine::Image>()) {
            const engine::ScreenRect rect = engine::RectTransform::Of(image->gameObject()).GetScreenRect();
            // One visible image has to span the screen alone; several that cover it together do
            // not count, nor does one with alpha 0.
            if (image->DrawColor().a > 0.0f && rect.x <= 0.0f && rect.y <= 0.0f &&
                rect.x + rect.w >= static_cast<float>(screen.pixelWidth) &&
                rect.y + rect.h >= static_cast<float>(screen.pixelHeight)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void UIMainMenu::UpdateGoldInfoUI(int currentGold) {
    if (goldText == nullptr) {
        return;
    }
    const std::int64_t frame = gameObject().engine().time().FrameCount();
    // A fall and a rise within one frame are a refund (a purchase taken back), not a reward.
    const bool refund = _lastFallFrame == frame;
    // The first value, a fall, an unchanged figure, a refund or an inactive bar skips the count.
    // With 500 shown, 400 and then 500 within one frame come through here twice and launch no
    // coins.
    if (!_shownGold || currentGold <= *_shownGold || refund || !gameObject().ActiveInHierarchy()) {
        if (_shownGold && currentGold < *_shownGold) {
            _lastFallFrame = frame;
        }
        EndCount();
        ShowGold(currentGold);
        return;
    }
    // _shownGold stays put during a count, so a further rise starts over from it: 100 to 150, then
    // 180 midway, counts from 100 to 180.
    _countFrom = *_shownGold;
    _countTo = currentGold;
    _countStart.reset();
    _countWaiting = true;
    StartCountWhenSeen();
}

// The coins fly once nothing covers the screen: a reward earned while an advertisement still shows is felt
// when the advertisement has gone.
void UIMainMenu::StartCountWhenSeen() {
    // Tested against the order the bar is about to take, so a window below 550 does not hold the
    // coins back.
    if (!_countWaiting || CoveredAbove(gameObject().engine(), COUNTING_SORT_ORDER)) {
        return;
    }
    _countWaiting = false;
    const double now = gameObject().engine().time().UnscaledTimeSeconds();
    // Counting begins as the first coin lands.
    _countStart = now + RewardFlight::FLIGHT_SECONDS;
    // Saved only when not already raised; a restarted count would otherwise store 550 as the
    // resting order and the bar would stay up there.
    if (barCanvas != nullptr && !_restingSortOrder) {
        _restingSortOrder = barCanvas->sortOrder;
        barCanvas->sortOrder = COUNTING_SORT_ORDER;
        SetBarTakesTaps(false);
    }
    LaunchCoins(now);
}

// Raised over the windows only to be seen: the window under it keeps the taps.
void UIMainMenu::SetBarTakesTaps(bool takesTaps) {
    auto* group = barCanvas->gameObject().GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        group = &barCanvas->gameObject().AddComponent<engine::CanvasGroup>();
    }
    group->blocksRaycasts = takesTaps;
}

void UIMainMenu::ShowGold(int gold) {
    _shownGold = gold;
    goldText->SetText(common::GoldWithSign(gold));
}

void UIMainMenu::LaunchCoins(double now) {
    if (goldIcon == nullptr) {
        return;
    }
    const engine::ScreenInfo screen = engine::UiScreen(gameObject().engine());
    coins.Launch(
        now, glm::vec2{static_cast<float>(screen.pixelWidth), static_cast<float>(screen.pixelHeight)} * 0.5f,
        *goldIcon, screen);
}

void UIMainMenu::ShowHarvest(int harvested, const glm::vec3& bushPoint) {
    if (harvested <= 0 || storageButton == nullptr) {
        return;
    }
    // Only noted here; a second harvest before the first has started replaces it.
    _harvestPoint = bushPoint;
    _harvested = harvested;
}

// The berries leave the bush once the loading screen (or anything else over the whole screen) has gone.
void UIMainMenu::StartHarvestWhenSeen(double now) {
    if (!_harvestPoint ||
        CoveredAbove(gameObject().engine(), barCanvas != nullptr ? barCanvas->sortOrder : 0)) {
        return;
    }
    engine::Camera* camera = engine::Camera::Main();
    // Without a camera the harvest stays pending and is tried again on the next Update.
    if (camera == nullptr) {
        return;
    }
    const glm::vec3 point = camera->WorldToScreenPoint(*_harvestPoint);
    _harvestPoint.reset();
    // Three berries fly for a harvest of 3 and five for a harvest of 12, as the builder makes five
    // flyers.
    berries.Launch(now, glm::vec2{point.x, point.y}, engine::RectTransform::Of(storageButton->gameObject()),
                   engine::UiScreen(gameObject().engine()), static_cast<std::size_t>(_harvested));
    _popStart = now + RewardFlight::FLIGHT_SECONDS;
}

// The storage button swells and settles as the berries arrive.
void UIMainMenu::PopStorage(double now) {
    if (!_popStart || now < *_popStart) {
        return;
    }
    engine::RectTransform& button = engine::RectTransform::Of(storageButton->gameObject());
    // From the first berry's landing until a little after the last one's.
    const double t = (now - *_popStart) / (berries.LandedAt() - *_popStart + POP_SECONDS);
    // Five berries land over 0.28 s, so the swell lasts 0.58 s, peaks at 1.25 times the size and
    // ends at exactly 1.
    const float swell = t >= 1.0 ? 0.0f : POP_SCALE * static_cast<float>(std::sin(3.14159265 * t));
    button.transform().SetLocalScale(glm::vec3{1.0f + swell, 1.0f + swell, 1.0f});
    if (t >= 1.0) {
        _popStart.reset();
    }
}

void UIMainMenu::Update() {
    const double now = gameObject().engine().time().UnscaledTimeSeconds();
    StartHarvestWhenSeen(now);
    berries.Move(now);
    PopStorage(now);
    StartCountWhenSeen();
    if (!_countStart) {
        return;
    }
    coins.Move(now);
    const double t = (now - *_countStart) / COUNT_SECONDS;
    if (t < 0.0) {
        return;
    }
    // From 100 to 200 at t = 0.5 this gives 187, the fraction being cut off.
    const auto shown =
        static_cast<int>(static_cast<double>(_countFrom) +
                         static_cast<double>(_countTo - _countFrom) * RewardFlight::EaseOut(t));
    goldText->SetText(common::GoldWithSign(t >= 1.0 ? _countTo : shown));
    // The last of six coins lands 0.9 s after launch and the count ends at 1.35 s; waiting for
    // both keeps the end right if either constant changes.
    if (t >= 1.0 && now >= coins.LandedAt()) {
        const int target = _countTo;
        EndCount();
        ShowGold(target);
    }
}

// Also called when no count is running: the bar's order and taps are touched only if a count
// raised it.
void UIMainMenu::EndCount() {
    _countStart.reset();
    _countWaiting = false;
    coins.Stop();
    if (barCanvas != nullptr && _restingSortOrder) {
        barCanvas->sortOrder = *_restingSortOrder;
        SetBarTakesTaps(true);
    }
    _restingSortOrder.reset();
}

void UIMainMenu::InitStorageButton(common::Action<> onInitStorageAction) {
    Init(storageButton, std::move(onInitStorageAction));
}

void UIMainMenu::InitShopButton(common::Action<> action) {
    Init(shopButton, std::move(action));
}

void UIMainMenu::InitRecipeListButton(common::Action<> action) {
    Init(recipesButton, std::move(action));
}

void UIMainMenu::Init(engine::Button* button, common::Action<> onClickAction) {
    if (button == nullptr) {
        return;
    }
    InitButton(*button, std::move(onClickAction));
    InitTitleText(button->gameObject().GetComponentInChildren<engine::Text>(true));
}

// Old listeners go first, so setting a button up again replaces its action instead of running
// both. An empty action makes a tap do nothing here.
void UIMainMenu::InitButton(engine::Button& button, common::Action<> onClickAction) {
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([onClickAction = std::move(onClickAction)] {
        if (onClickAction) {
            onClickAction();
        }
    });
    if (auto* sound = button.gameObject().GetComponent<ButtonSoundController>()) {
        sound->InitButton();
    }
}

// The builder left the key in the label as its text; with no service set, the key stays on view.
void UIMainMenu::InitTitleText(engine::Text* text) {
    if (text == nullptr || _i18nService == nullptr) {
        return;
    }
    text->SetText(_i18nService->GetLocalizedTextByKey(text->GetText()));
}

// Hides only the object; the pointer stays, so a later ShowHarvest is still accepted.
void UIMainMenu::HideStorageButton() {
    if (storageButton != nullptr) {
        storageButton->gameObject().SetActive(false);
    }
}

void UIMainMenu::HideShopButton() {
    if (shopButton != nullptr) {
        shopButton->gameObject().SetActive(false);
    }
}

void UIMainMenu::HideRecipesButton() {
    if (recipesButton != nullptr) {
        recipesButton->gameObject().SetActive(false);
    }
}

} // namespace ov::main
