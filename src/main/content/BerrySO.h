#pragma once

#include "data/entity/IBerryEntity.h"
#include "data/entity/IHaveAssetReference.h"
#include "main/content/AssetReference.h"
#include "main/content/BaseIngredientSO.h"
#include "main/content/BerryStateSO.h"

#include <memory>
#include <string>

namespace ov::main {

template <typename T> class FieldTable;

// A berry: an ingredient that grows on a bush and lives through a chain of states in the level.
class BerrySO : public BaseIngredientSO,
                public virtual data::IBerryEntity,
                public virtual data::IHaveAssetReference<AssetReference> {
public:
    // The fields content files give this asset.
    static const FieldTable<BerrySO>& Fields();

    explicit BerrySO(std::string assetName);

    std::shared_ptr<data::IBerryStateEntity> InitialState() const override { return _initialState; }
    // A berry has one view template, whatever is asked for.
    AssetReference GetAssetReference(data::AssetReferenceType type) const override;
    std::shared_ptr<data::IHaveIcon> ProgressIcon() const { return _progressIcon; }

private:
    std::shared_ptr<BerryStateSO> _initialState;
    AssetReference _corePrefabReference;
    std::shared_ptr<SimpleIconHolder> _progressIcon = std::make_shared<SimpleIconHolder>();
};

} // namespace ov::main
