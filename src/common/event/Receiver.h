#pragma once

#include "base/event/Receiver.h"

namespace ov::common {

using base::Receiver;

} // namespace ov::common
