#pragma once

#include "adapter/berry/IBerryModel.h"

#include <memory>
#include <vector>

namespace ov::adapter {

class BerryModel : public IBerryModel {
public:
    explicit BerryModel(std::shared_ptr<data::IBerryEntity> entity);

    std::shared_ptr<data::IBerryEntity> DependentEntity() const override { return _entity; }
    std::shared_ptr<data::IBerryStateEntity> State() const override { return _currentState; }
    const common::Action<std::shared_ptr<data::IBerryStateEntity>>& OnUpdateState() const override {
        return _onUpdateState;
    }
    void SetOnUpdateState(common::Action<std::shared_ptr<data::IBerryStateEntity>> onUpdateState) override;
    // A null state keeps the last one (a falling berry still looks like it did), yet is still reported.
    void UpdateState(std::shared_ptr<data::IBerryStateEntity> newState,
                     const std::vector<float>& options) override;

private:
    std::shared_ptr<data::IBerryEntity> _entity;
    std::shared_ptr<data::IBerryStateEntity> _currentState;
    common::Action<std::shared_ptr<data::IBerryStateEntity>> _onUpdateState;
};

} // namespace ov::adapter
