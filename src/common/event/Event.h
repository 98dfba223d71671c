#pragma once

#include "base/event/Event.h"
#include "common/event/IEvent.h"

namespace ov::common {

using base::Event;

} // namespace ov::common
