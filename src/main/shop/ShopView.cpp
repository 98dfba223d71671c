/*
 * Runs the shop window: it shows the gold balance, raises an event when the restore-gold button is
 * tapped, plays the reward feedback and scrolls to the bush products. The containers, heading and
 * list are set from outside, and a null one is skipped. Scrolling relies on RefreshView to settle
 * the layout first, and the audio service is looked up once and then kept for later sounds.
 */
#include "main/shop/ShopView.h"

#include "common/text/GoldText.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "main/audio/AudioController.h"
#include "main/shop/LockedItemView.h"
#include "main/windows/WindowCallbacks.h"

#include <string>

namespace ov::main {

namespace {

constexpr glm::vec3 REWARD_PUNCH{0.8f, 0.8f, 0.8f};
constexpr double REWARD_PUNCH_SECONDS = 1.0;
constexpr int REWARD_PUNCH_VIBRATO = 4;
constexpr float REWARD_PUNCH_ELASTICITY = 0.0f;

} // namespace

void ShopView::Start() {
    FullScreenView::Start();
    if (restoreGoldButton != nullptr) {
        restoreGoldButton->onClick.AddListener(*this, [this] { ClickOnRestoreGoldButton(); });
    }
}

void ShopView::RewardedGoldSucceed() {
    // Tweens run where the platform runs them (not in bare logic tests).
    if (goldField != nullptr && gameObject().engine().GetSystem<engine::TweenSystem>() != nullptr) {
        // The running punch is ended and the scale set back to 1 first; otherwise a second reward
        // during the first would punch from an already changed scale.
        engine::Tweens::System().Kill(goldField->gameObject(), true);
        goldField->transform().SetLocalScale(glm::vec3(1.0f));
        engine::Tweens::PunchScale(goldField->transform(), REWARD_PUNCH, REWARD_PUNCH_SECONDS,
                                   REWARD_PUNCH_VIBRATO, REWARD_PUNCH_ELASTICITY);
    }
    PlayRewardedGoldSound();
}

// With no sound or no audio controller it stays silent. The first call asks the controller for the
// service and plays when it arrives; later calls use the kept one.
void ShopView::PlayRewardedGoldSound() {
    if (rewardedGoldSound == nullptr) {
        return;
    }
    if (_audioService != nullptr) {
        _audioService->PlaySound(rewardedGoldSound, {}, false);
        return;
    }
    auto* controller = gameObject().engine().FindObjectOfType<AudioController>(true);
    if (controller == nullptr) {
        return;
    }
    controller->GetAudioServiceAsync(
        AudioController::ServiceReady::From(*this, [this](std::shared_ptr<audio::IAudioService> service) {
            // A null service is kept as null, so the next reward asks again.
            _audioService = std::move(service);
            if (_audioService != nullptr) {
                _audioService->PlaySound(rewardedGoldSound, {}, false);
            }
        }));
}

void ShopView::UpdateData(int gold) {
    if (goldField != nullptr) {
        goldField->SetText(common::GoldAmount(gold));
    }
}

void ShopView::ScrollToBushes() {
    if (bushesHeading == nullptr) {
        return;
    }
    // Newly added products may not be laid out yet, and the heading's position is measured below.
    RefreshView();
    auto* scroll = engine::ScrollRect::Holding(bushesHeading->gameObject());
    if (scroll == nullptr || scroll->Viewport() == nullptr) {
        return;
    }
    // Pixels per list unit as drawn now: the window may still be growing in.
    const engine::ScreenRect view = scroll->Viewport()->GetScreenRect();
    const float height = scroll->Viewport()->Size().y;
    // A viewport 1000 units high drawn 500 pixels high gives 0.5. A height of zero gives 0 and
    // ends the call before the division below.
    const float scale = height > 0.0f ? view.h / height : 0.0f;
    if (scale <= 0.0f) {
        return;
    }
    // The heading at the top of the list's view, as far as the list reaches.
    const float headingTop = bushesHeading->GetScreenRect().y - view.y;
    scroll->StopMovement();
    // The offset is in list units and the distance in pixels: 200 pixels at scale 0.5 adds 400
    // units. A heading above the view's top gives a negative distance and scrolls back.
    scroll->SetScrollOffset(scroll->ScrollOffset() + headingTop / scale);
}

void ShopView::RefreshView() {
    // The two groups go before the list that holds them, so the list is arranged with their sizes
    // already settled.
    for (engine::Transform* container :
         {ingredientsContainer, bushesContainer, list == nullptr ? nullptr : &list->transform()}) {
        if (container == nullptr) {
            continue;
        }
        if (auto* layout = container->gameObject().GetComponent<engine::LayoutGroup>()) {
            layout->ApplyLayout();
        }
        if (auto* fitter = container->gameObject().GetComponent<engine::ContentSizeFitter>()) {
            fitter->ApplyFit();
        }
    }
}

std::vector<WindowEntry> ShopView::Entries() const {
    std::vector<WindowEntry> entries;
    for (engine::Transform* container : {ingredientsContainer, bushesContainer}) {
        if (container == nullptr) {
            continue;
        }
        for (engine::Transform* child : container->Children()) {
            engine::GameObject& item = child->gameObject();
            if (item.ActiveSelf()) {
                // Hidden items are left out; a locked one is listed but marked as not enabled.
                entries.push_back({item.Name(), item.GetComponent<LockedItemView>() == nullptr});
            }
        }
    }
    return entries;
}

} // namespace ov::main
