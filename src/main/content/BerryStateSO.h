#pragma once

#include "data/entity/IBerryStateEntity.h"
#include "main/content/AssetReference.h"

#include <memory>
#include <string>

namespace ov::main {

template <typename T> class FieldTable;

// One state of a berry's chain. States are not identified: berries reference them by asset name.
class BerryStateSO : public data::IBerryStateEntity {
public:
    // The fields content files give this asset.
    static const FieldTable<BerryStateSO>& Fields();

    explicit BerryStateSO(std::string assetName);

    // A fresh draw between the authored bounds on every read.
    float LifeTime() const override;
    std::shared_ptr<data::IBerryStateEntity> NextState() const override;
    std::shared_ptr<BerryStateSO> NextStateAsset() const { return _nextState; }
    // Ends the chain here; the loader cuts a chain that comes back to itself.
    void ClearNextState() { _nextState = nullptr; }
    bool IsValid() const override { return _isValidToWin; }
    data::BerryStateType StateType() const override { return _stateType; }

    // The effect spawned where a berry is picked in this state.
    const AssetReference& FX() const { return _fx; }
    float LifeTimeMin() const { return _lifeTimeMin; }
    float LifeTimeMax() const { return _lifeTimeMax; }
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    float _lifeTimeMin = 0.0f;
    float _lifeTimeMax = 0.0f;
    std::shared_ptr<BerryStateSO> _nextState;
    bool _isValidToWin = false;
    AssetReference _fx;
    data::BerryStateType _stateType = data::BerryStateType::NULL_;
};

} // namespace ov::main
