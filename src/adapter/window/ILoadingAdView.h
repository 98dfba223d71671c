#pragma once

#include "adapter/window/IWarningView.h"

namespace ov::adapter {

// The window that covers the wait for an advertisement, with an error state for an ad that failed.
class ILoadingAdView : public virtual IWarningView {
public:
    virtual void ShowError() = 0;
};

} // namespace ov::adapter
