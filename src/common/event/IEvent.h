#pragma once

#include "base/event/IEvent.h"
#include "common/event/Delegate.h"

namespace ov::common {

using base::IEvent;

} // namespace ov::common
