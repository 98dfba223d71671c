#pragma once

#include "adapter/contract/IAdapter.h"
#include "adapter/garden/IBushMetaModel.h"
#include "adapter/garden/IBushMetaView.h"

namespace ov::adapter {

// One planted bush in the garden: its view on the slot and its regrowth countdown.
class IBushMetaAdapter : public virtual IAdapter<IBushMetaView, IBushMetaModel> {};

} // namespace ov::adapter
