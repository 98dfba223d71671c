#pragma once

#include "common/event/Delegate.h"
#include "main/i18n/I18nReaderView.h"
#include "main/meta/RewardFlight.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Button;
class Canvas;
class RectTransform;
class Text;
} // namespace engine

namespace ov::main {

// The garden's bottom bar: the gold and the storage, shop and recipe-list buttons.
class UIMainMenu : public I18nReaderView {
public:
    engine::Text* goldText = nullptr;
    engine::Button* shopButton = nullptr;
    engine::Button* storageButton = nullptr;
    engine::Button* recipesButton = nullptr;
    // A rise of the gold is felt: coins fly from the middle of the screen to `goldIcon` while the
    // counter counts up, and the bar's canvas stands over the windows meanwhile, so none hides it (taps pass
    // through it to the window then).
    engine::Canvas* barCanvas = nullptr;
    engine::RectTransform* goldIcon = nullptr;
    RewardFlight coins;
    // A level's harvest is felt back in the garden: berries fly from the bush to the storage button, which
    // pops as they land.
    RewardFlight berries;

    static constexpr double COUNT_SECONDS = 0.8;
    static constexpr double POP_SECONDS = 0.3;
    static constexpr float POP_SCALE = 0.25f;
    // Over the windows and the menu, under the about window and the consents.
    static constexpr int COUNTING_SORT_ORDER = 550;

    // The gold followed by "$" (1250 shows as 1250$, 123456 as 123.4k$). The first value and a fall show at
    // once; a rise counts up to the new value while coins fly to the counter.
    void UpdateGoldInfoUI(int currentGold);
    // Whether the counter is still counting up or coins are in flight.
    // (or waiting for the screen to be free to start).
    bool IsCounting() const { return _countStart.has_value() || _countWaiting; }
    // Berries harvested from the bush standing at a world point fly to the storage button once nothing
    // covers the screen, one picture a berry up to a handful; a harvest of nothing shows nothing.
    void ShowHarvest(int harvested, const glm::vec3& bushPoint);
    // Whether a harvest is waiting, in flight or its button still popping.
    bool IsShowingHarvest() const { return _harvestPoint.has_value() || berries.IsFlying() || _popStart; }

    void Update() override;
    void InitStorageButton(common::Action<> onInitStorageAction);
    void InitShopButton(common::Action<> action);
    void InitRecipeListButton(common::Action<> action);
    void HideStorageButton();
    void HideShopButton();
    void HideRecipesButton();

private:
    void Init(engine::Button* button, common::Action<> onClickAction);
    void InitButton(engine::Button& button, common::Action<> onClickAction);
    // Replaces the text by the localized text whose key it holds.
    void InitTitleText(engine::Text* text);
    void ShowGold(int gold);
    void StartCountWhenSeen();
    void SetBarTakesTaps(bool takesTaps);
    void LaunchCoins(double now);
    void EndCount();
    void StartHarvestWhenSeen(double now);
    void PopStorage(double now);

    std::optional<int> _shownGold;
    int _countFrom = 0;
    int _countTo = 0;
    std::optional<double> _countStart;
    bool _countWaiting = false;
    std::optional<int> _restingSortOrder;
    std::optional<glm::vec3> _harvestPoint;
    int _harvested = 0;
    std::optional<double> _popStart;
    std::optional<std::int64_t> _lastFallFrame;
};

} // namespace ov::main
