#pragma once

#include "common/locator/IService.h"

namespace ov::businesslogic {

// Stands for the crash reporter in the locator. It has no operations: the reporter works on its own once
// the analytics platform has started.
class ICrashReportService : public virtual common::IService {};

} // namespace ov::businesslogic
