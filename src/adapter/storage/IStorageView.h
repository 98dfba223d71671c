#pragma once

#include "adapter/contract/IView.h"
#include "data/entity/IHideable.h"
#include "data/entity/IShowable.h"

namespace ov::adapter {

// The storage window: berries and other ingredients in two groups.
class IStorageView : public virtual IView, public virtual data::IShowable, public virtual data::IHideable {
public:
    // Deactivates every item of both groups, so the next build reuses them.
    virtual void Clean() = 0;
    // Fits the scroll area to the items.
    virtual void UpdateItem() = 0;
};

} // namespace ov::adapter
