#pragma once

#include "adapter/contract/IAdapter.h"
#include "adapter/garden/IBushCardView.h"
#include "adapter/garden/IBushMetaModel.h"
#include "data/entity/IControlCard.h"

#include <memory>

namespace ov::adapter {

// The garden's one bush card, re-targeted on every tap on a bush.
class IBushCardAdapter : public virtual IAdapter<IBushCardView, IBushMetaModel>,
                         public virtual data::IControlCard<std::shared_ptr<IBushMetaModel>> {};

} // namespace ov::adapter
