#pragma once

#include "adapter/contract/IView.h"
#include "adapter/garden/IGardenView.h"
#include "common/locator/ILocator.h"
#include "data/entity/IClickable.h"
#include "data/entity/IHaveParent.h"
#include "data/entity/IHavePosition.h"
#include "data/entity/IShowable.h"

#include <memory>
#include <string>

namespace ov::adapter {

// A planted bush standing on its slot; a tap on it runs OnClick.
class IBushMetaView : public virtual IView,
                      public virtual data::IHaveParent<std::shared_ptr<IGardenView>>,
                      public virtual data::IClickable,
                      public virtual data::IHavePosition,
                      public virtual data::IShowable {
public:
    virtual void UpdateItem(const std::string& title, int count,
                            std::shared_ptr<common::ILocator> locator) = 0;
    // Whether a level's worth of berries has regrown, so the garden can show that the bush wants playing.
    virtual void UpdatePlayable(bool isPlayable) = 0;
};

} // namespace ov::adapter
