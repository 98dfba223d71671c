#pragma once

#include "adapter/contract/IView.h"
#include "data/entity/IClickable.h"
#include "data/entity/IHideable.h"
#include "data/entity/IPrivatelyDestroyable.h"
#include "data/entity/IShowable.h"

namespace ov::adapter {

// A consent panel: shown on demand, closed by its buttons.
class IConsentView : public virtual IView,
                     public virtual data::IShowable,
                     public virtual data::IHideable,
                     public virtual data::IPrivatelyDestroyable,
                     public virtual data::IClickable {};

} // namespace ov::adapter
