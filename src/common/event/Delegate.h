#pragma once

// The delegate lives in the base library so the engine can use it too.
#include "base/event/Delegate.h"
#include "common/event/Receiver.h"

namespace ov::common {

using base::Action;
using base::Delegate;
using base::Func;

} // namespace ov::common
