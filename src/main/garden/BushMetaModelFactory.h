#pragma once

#include "adapter/garden/IBushMetaModelFactory.h"
#include "common/locator/ILocator.h"

#include <memory>

namespace ov::main {

// A planted bush's model from its content: the bush asset's title and card icon, its berry's storage and
// progress icons, and the world position of its slot.
class BushMetaModelFactory final : public adapter::IBushMetaModelFactory {
public:
    explicit BushMetaModelFactory(std::shared_ptr<common::ILocator> locator);

    // Throws std::invalid_argument for a bush that is not a bush asset or whose berry is not a berry asset.
    std::shared_ptr<adapter::IBushMetaModel> Create(std::shared_ptr<data::IBushMetaData> data) override;

private:
    // Weak: the scene locator owns this factory.
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::main
