#pragma once

#include "common/event/Delegate.h"
#include "main/shop/ProductView.h"

namespace ov::main {

// A product that is not for sale yet: a tap raises OnLockedClick (the "notready" warning) and never opens
// the product card.
class LockedItemView : public ProductView {
public:
    // Ignores the data; only rewires the button.
    void UpdateData(const std::string& title, int price, int quantity,
                    const std::shared_ptr<data::IHaveIcon>& iconHolder) override;
    // Runs the locked action.
    void Click() override;
    const common::Action<>& OnLockedClick() const { return _onLockedClick; }
    // Replaces the locked action.
    void SetOnLockedClick(common::Action<> onLockedClick) { _onLockedClick = std::move(onLockedClick); }

private:
    common::Action<> _onLockedClick;
};

} // namespace ov::main
