#pragma once

#include "adapter/contract/IView.h"
#include "data/entity/IAudioPlayer.h"
#include "data/entity/IHaveIcon.h"
#include "data/entity/IShowable.h"

#include <memory>

namespace ov::adapter {

// The bought product's picture flying to the gold corner.
class IProductSuccessView : public virtual IView,
                            public virtual data::IAudioPlayer,
                            public virtual data::IShowable {
public:
    virtual void UpdateData(const std::shared_ptr<data::IHaveIcon>& iconHolder) = 0;
};

} // namespace ov::adapter
