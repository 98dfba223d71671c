#pragma once

#include "adapter/shop/IShopView.h"
#include "audio/IAudioService.h"
#include "audio/IAudioSound.h"
#include "common/event/Event.h"
#include "main/ui/WindowTexts.h"
#include "main/windows/FullScreenView.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace ov::main {

// The shop window: the gold balance, then the ingredient products and the bush products.
class ShopView : public FullScreenView, public adapter::IShopView {
public:
    engine::Transform* ingredientsContainer = nullptr;
    engine::Transform* bushesContainer = nullptr;
    // The heading over the bush products, where the shop opened from an empty bed starts.
    engine::RectTransform* bushesHeading = nullptr;
    engine::Text* goldField = nullptr;
    engine::RectTransform* list = nullptr;
    // Opens the rewarded-gold window.
    engine::Button* restoreGoldButton = nullptr;
    std::shared_ptr<audio::IAudioSound> rewardedGoldSound;
    WindowTexts texts;

    void Start() override;

    void SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) override {
        FullScreenView::SetDataSource(dataSource);
        texts.Fill(dataSource);
    }
    void UpdateData(int gold) override;
    void RefreshView() override;
    common::IEvent<>& OnRestoreGoldClick() override { return _onRestoreGoldClick; }
    void ClickOnRestoreGoldButton() { _onRestoreGoldClick.Invoke(); }
    // A punch of the gold field and the reward's sound.
    void RewardedGoldSucceed() override;
    // Scrolls the list so the bush products are in view: the shop opened from an empty bed starts there.
    void ScrollToBushes();
    // The products by name; locked ones are not enabled.
    std::vector<WindowEntry> Entries() const override;

private:
    void PlayRewardedGoldSound();

    common::Event<> _onRestoreGoldClick;
    std::shared_ptr<audio::IAudioService> _audioService;
};

} // namespace ov::main
