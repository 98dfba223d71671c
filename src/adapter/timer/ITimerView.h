#pragma once

#include "adapter/contract/IView.h"

#include <optional>
#include <string>

namespace ov::adapter {

class ITimerView : public virtual IView {
public:
    // No value (or an empty one) means the countdown is over.
    virtual void UpdateTimer(const std::optional<std::string>& timerValue) = 0;
};

} // namespace ov::adapter
