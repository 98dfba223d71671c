/*
 * RewireButton sends taps to this override of Click, which does nothing without a locked action.
 */
#include "main/shop/LockedItemView.h"

namespace ov::main {

void LockedItemView::UpdateData(const std::string&, int, int, const std::shared_ptr<data::IHaveIcon>&) {
    RewireButton();
}

void LockedItemView::Click() {
    if (_onLockedClick) {
        _onLockedClick();
    }
}

} // namespace ov::main
