#pragma once

#include "adapter/contract/IView.h"
#include "data/entity/IClickable.h"
#include "data/entity/IHaveIcon.h"

#include <memory>
#include <string>

namespace ov::adapter {

// A product of the shop's lists: an ingredient, a bush, or a locked product that only warns.
class IProductView : public virtual IView, public virtual data::IClickable {
public:
    virtual void UpdateData(const std::string& title, int price, int quantity,
                            const std::shared_ptr<data::IHaveIcon>& iconHolder) = 0;
};

} // namespace ov::adapter
