#pragma once

#include "adapter/rewardedgold/IRewardedGoldView.h"
#include "main/windows/WarningView.h"

#include <optional>
#include <string>

namespace ov::main {

// The rewarded-gold window: its title, message and button come from the "restore-gold" keys, the message
// shows the reward, and while the cool-down runs the button is locked and shows the time left.
class RewardedGoldView : public WarningView, public adapter::IRewardedGoldView {
public:
    static constexpr const char* MSG = "restore-gold";
    static constexpr const char* BUTTONTXT_LOCKED = "warning.restore-gold.button.locked";

    using WarningView::WarningView;

    std::optional<std::string> DefaultTitle() const override { return std::nullopt; }
    // Fills the texts from the "restore-gold" keys, the reward included when it is known.
    void SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) override;
    void UpdateMessageData(int data) override;
    // Only while the window is open; a value locks the button and shows it, none opens it.
    void UpdateTimer(const std::optional<std::string>& timerValue) override;

    bool IsLocked() const { return _isLocked; }

private:
    void ToddleLockState(bool isLocked, const std::string& timerValue);

    std::optional<int> _amount;
    bool _isLocked = false;
};

} // namespace ov::main
