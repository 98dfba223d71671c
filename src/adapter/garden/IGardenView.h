#pragma once

#include "adapter/contract/IView.h"

namespace ov::adapter {

// The garden's ground and the camera's bounds over it.
class IGardenView : public virtual IView {
public:
    virtual void UpdateSize(float gridSizeX, float gridSizeZ) = 0;
    virtual void UpdateVisibility(bool isVisible) = 0;
};

} // namespace ov::adapter
