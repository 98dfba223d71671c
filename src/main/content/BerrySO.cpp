/*
 * Adds a berry's first state, view template and progress icon to the shared ingredient fields, and
 * gives out the one template.
 */
#include "main/content/BerrySO.h"

#include "main/content/FieldTable.h"

#include <utility>

namespace ov::main {

BerrySO::BerrySO(std::string assetName) : BaseIngredientSO(std::move(assetName)) {}

AssetReference BerrySO::GetAssetReference(data::AssetReferenceType) const {
    return _corePrefabReference;
}

const FieldTable<BerrySO>& BerrySO::Fields() {
    // Including the base table lets content set _title or _entityId on a berry as well.
    static const FieldTable<BerrySO> table =
        FieldTable<BerrySO>()
            .Include(BaseIngredientSO::Fields())
            .Reference("_initialState", &BerrySO::_initialState, "berry state")
            .Asset("_corePrefabReference", &BerrySO::_corePrefabReference)
            .TextAs("_progressIcon", &BerrySO::_progressIcon);
    return table;
}

} // namespace ov::main
