#include "main/content/BerrySO.h"

#include <utility>

namespace ov::main {

BerrySO::BerrySO(std::string assetName) : BaseIngredientSO(std::move(assetName)) {}

AssetReference BerrySO::GetAssetReference(data::AssetReferenceType) const {
    return _corePrefabReference;
}

} // namespace ov::main
