#pragma once

#include "common/locator/ILocatable.h"
#include "data/entity/IBushEntity.h"
#include "data/entity/IBushMetaData.h"
#include "data/factory/IFactory.h"

#include <memory>

namespace ov::data {

class IBushFactory : public IFactory<IBushEntity>, public virtual common::ILocatable {
public:
    // A newly planted bush on a free garden slot, not yet added to the garden; null when the garden is full.
    virtual std::shared_ptr<IBushMetaData> CreateMetaData(const std::shared_ptr<IBushEntity>& bushEntity) = 0;
};

} // namespace ov::data
