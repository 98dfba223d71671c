/*
 * Declares the card that a caller fills with one product's data and then shows.
 */
#pragma once

#include "adapter/contract/IView.h"
#include "data/entity/IClickable.h"
#include "data/entity/IHaveIcon.h"
#include "data/entity/IHideable.h"
#include "data/entity/IShowable.h"

#include <memory>
#include <optional>
#include <string>

namespace ov::adapter {

// The scene's one product card; OnClick is its buy button.
class IProductCardView : public virtual IView,
                         public virtual data::IClickable,
                         public virtual data::IShowable,
                         public virtual data::IHideable {
public:
    // Only the description may be absent; a missing title has to be turned into a string first,
    // and ProductAdapter passes an empty one. The quantity comes as a number with its format
    // beside it.
    virtual void UpdateView(const std::shared_ptr<data::IHaveIcon>& iconHolder, const std::string& title,
                            const std::optional<std::string>& description, const std::string& quantityFormat,
                            int price, int quantity) = 0;
};

} // namespace ov::adapter
