#pragma once

#include "adapter/garden/GardenModel.h"
#include "adapter/garden/IGardenModelFactory.h"

#include <memory>

namespace ov::adapter {

// A fresh garden model counting nothing yet; the garden's bushes are counted as their presenters appear.
class GardenModelFactory final : public IGardenModelFactory {
public:
    std::shared_ptr<IGardenModel> Create(std::shared_ptr<data::IGardenEntity>) override {
        return std::make_shared<GardenModel>();
    }
};

} // namespace ov::adapter
