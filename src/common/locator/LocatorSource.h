#pragma once

#include "common/locator/ILocator.h"

#include <functional>
#include <memory>

namespace ov::common {

// Hands out a locator that may not exist yet when the source is made, such as the application's locator
// for a scene registered before start-up; null while there is none.
using LocatorSource = std::function<std::shared_ptr<ILocator>()>;

} // namespace ov::common
