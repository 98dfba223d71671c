#pragma once

#include "base/event/Signal.h"

namespace engine {

// A widget's listener list: the base library's owner-bound signal.
template <typename... Args> using UiEvent = ov::base::Signal<Args...>;

} // namespace engine
