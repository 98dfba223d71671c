/*
 * Wraps the bush entity in a new BushModel on every call; nothing is cached.
 */
#include "adapter/bush/BushModelFactory.h"

#include "adapter/bush/BushModel.h"

#include <utility>

namespace ov::adapter {

std::shared_ptr<IBushModel> BushModelFactory::Create(std::shared_ptr<data::IBushEntity> data) {
    return std::make_shared<BushModel>(std::move(data));
}

} // namespace ov::adapter
