#pragma once

#include "common/event/Delegate.h"
#include "main/i18n/I18nReaderView.h"

#include <glm/vec2.hpp>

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
    // A rise of the gold is felt: these coins fly from the middle of the screen to `goldIcon` while the
    // counter counts up, and the bar's canvas stands over the windows meanwhile, so none hides it (taps pass
    // through it to the window then).
    engine::Canvas* barCanvas = nullptr;
    engine::RectTransform* goldIcon = nullptr;
    std::vector<engine::RectTransform*> flyingCoins;

    static constexpr double COIN_FLIGHT_SECONDS = 0.55;
    static constexpr double COIN_STAGGER_SECONDS = 0.07;
    static constexpr double COUNT_SECONDS = 0.8;
    // Over the windows and the menu, under the about window and the consents.
    static constexpr int COUNTING_SORT_ORDER = 550;

    // The gold followed by "$" (1250 shows as 1250$, 123456 as 123.4k$). The first value and a fall show at
    // once; a rise counts up to the new value while coins fly to the counter.
    void UpdateGoldInfoUI(int currentGold);
    // Whether the counter is still counting up or coins are in flight.
    // (or waiting for the screen to be free to start).
    bool IsCounting() const { return _countStart.has_value() || _countWaiting; }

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
    void MoveCoins(double now);
    void EndCount();

    std::optional<int> _shownGold;
    int _countFrom = 0;
    int _countTo = 0;
    std::optional<double> _countStart;
    bool _countWaiting = false;
    std::optional<int> _restingSortOrder;
    glm::vec2 _coinTarget{0.0f};
    double _flightStart = 0.0;
    std::optional<std::int64_t> _lastFallFrame;
};

} // namespace ov::main
