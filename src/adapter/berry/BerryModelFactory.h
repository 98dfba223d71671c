/*
 * Creates berry models behind the IBerryModelFactory interface, so callers receive an IBerryModel
 * and need not include the concrete class.
 */
#pragma once

#include "adapter/berry/IBerryModelFactory.h"
#include "common/locator/ILocator.h"

#include <memory>

namespace ov::adapter {

class BerryModelFactory : public IBerryModelFactory {
public:
    explicit BerryModelFactory(std::shared_ptr<common::ILocator> locator);

    std::shared_ptr<IBerryModel> Create(std::shared_ptr<data::IBerryEntity> data) override;

private:
    std::shared_ptr<common::ILocator> _locator;
};

} // namespace ov::adapter
