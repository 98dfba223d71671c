#pragma once

#include "businesslogic/i18n/II18nService.h"

#include <memory>

namespace ov::main {

// The window the menu's about button opens; it is built by an area above the menu's.
class IAboutWindow {
public:
    virtual ~IAboutWindow() = default;

    virtual void SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) = 0;
    virtual void Show() = 0;
};

} // namespace ov::main
