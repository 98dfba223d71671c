/*
 * Fixes the general adapter contract to the bush's view and model, adding no members.
 */
#pragma once

#include "adapter/bush/IBushModel.h"
#include "adapter/contract/IAdapter.h"
#include "adapter/level/IBushView.h"

namespace ov::adapter {

class IBushAdapter : public virtual IAdapter<IBushView, IBushModel> {};

} // namespace ov::adapter
