#pragma once

#include "adapter/contract/IAdapter.h"
#include "adapter/storage/IStorageModel.h"
#include "adapter/storage/IStorageView.h"

namespace ov::adapter {

class IStorageAdapter : public virtual IAdapter<IStorageView, IStorageModel> {
public:
    // Rebuilds the list only after a storage change, then shows the window.
    virtual void ShowView() = 0;
};

} // namespace ov::adapter
