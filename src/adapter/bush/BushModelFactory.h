/*
 * Has no state and needs no locator, so BushAdapter can use a temporary one.
 */
#pragma once

#include "adapter/bush/IBushModelFactory.h"

#include <memory>

namespace ov::adapter {

class BushModelFactory : public IBushModelFactory {
public:
    std::shared_ptr<IBushModel> Create(std::shared_ptr<data::IBushEntity> data) override;
};

} // namespace ov::adapter
