#pragma once

#include "adapter/contract/IModel.h"

namespace ov::adapter {

// The state of one tutorial step on screen.
class ITutorialStepModel : public IModel {};

} // namespace ov::adapter
