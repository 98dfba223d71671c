#pragma once

#include "common/event/Delegate.h"

namespace ov::data {

class IClickable {
public:
    virtual ~IClickable() = default;

    virtual const common::Action<>& OnClick() const = 0;
    virtual void SetOnClick(common::Action<> onClick) = 0;
    // Runs the current OnClick callback.
    virtual void Click() = 0;
};

} // namespace ov::data
