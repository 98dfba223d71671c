/*
 * Writes the reward amount and the cool-down into the window's texts as they arrive. The amount is
 * remembered, so setting a new text source can rebuild the message with it; the timer text is not
 * stored and shows again only with the next update.
 */
#include "main/shop/RewardedGoldView.h"

#include "common/text/FormatShown.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <utility>

namespace ov::main {

void RewardedGoldView::SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) {
    WarningView::SetDataSource(std::move(dataSource));
    UpdateMessage(MSG);
    if (_amount) {
        UpdateMessageData(*_amount);
    }
}

void RewardedGoldView::UpdateMessageData(int data) {
    _amount = data;
    GetParts().message->SetText(common::FormatShown(Localized(MESSAGETXT, MSG), std::to_string(data)));
}

void RewardedGoldView::UpdateTimer(const std::optional<std::string>& timerValue) {
    if (IsHidden()) {
        return;
    }
    const std::string value = timerValue.value_or("");
    // No value and an empty string both unlock the button, while a value such as "04:59" locks it
    // and goes into the label.
    ToddleLockState(!value.empty(), value);
}

void RewardedGoldView::ToddleLockState(bool isLocked, const std::string& timerValue) {
    // Stored before the button check, so IsLocked follows the timer even without a button.
    _isLocked = isLocked;
    engine::Button* button = GetParts().actionButton;
    if (button == nullptr) {
        return;
    }
    auto* label = button->gameObject().GetComponentInChildren<engine::Text>(true);
    if (label != nullptr && _i18nService != nullptr) {
        label->SetText(
            isLocked && !timerValue.empty()
                ? common::FormatShown(_i18nService->GetLocalizedTextByKey(BUTTONTXT_LOCKED), timerValue)
                : Localized(BUTTONTXT, MSG));
    }
    button->SetInteractable(!isLocked);
}

} // namespace ov::main
