#pragma once

#include "businesslogic/i18n/II18nService.h"
#include "common/event/IEvent.h"

#include <memory>

namespace ov::main {

// The window the menu's about button opens; it is built by an area above the menu's.
class IAboutWindow {
public:
    virtual ~IAboutWindow() = default;

    virtual void SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) = 0;
    virtual void Show() = 0;
    // Raised when the window starts to close.
    virtual common::IEvent<>& OnHide() = 0;
};

} // namespace ov::main
