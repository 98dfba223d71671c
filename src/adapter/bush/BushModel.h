/*
 * Holds the bush's content entity, set at construction and shared with callers of DependentEntity;
 * it has no setters or events.
 */
#pragma once

#include "adapter/bush/IBushModel.h"

#include <memory>

namespace ov::adapter {

class BushModel : public IBushModel {
public:
    explicit BushModel(std::shared_ptr<data::IBushEntity> entity);

    std::shared_ptr<data::IBushEntity> DependentEntity() const override { return _entity; }

private:
    std::shared_ptr<data::IBushEntity> _entity;
};

} // namespace ov::adapter
