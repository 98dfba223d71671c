/*
 * Implements what bushes share: identity, berry, emission pacing, view templates and the fields
 * content may set. The text identity joins the concrete class's index to the type number, and
 * EntityID() in the base class keeps the number made from it.
 */
#include "main/content/BushSO.h"

#include "main/content/FieldTable.h"

#include "engine/core/EngineLog.h"

#include <stdexcept>
#include <utility>

namespace ov::main {

BushSO::BushSO(std::string assetName) : BaseEntitySO(std::move(assetName)) {}

std::string BushSO::GetStringID() const {
    // Index 10 with type number 2 gives "102".
    return std::to_string(GetIdIndex()) + std::to_string(static_cast<int>(_bushType));
}

void BushSO::SetDependentEntity(const std::shared_ptr<data::IBerryEntity>& berry) {
    // The cast gives null for null and for any other kind of berry, which drops the previous one.
    _berryType = std::dynamic_pointer_cast<BerrySO>(berry);
}

const std::vector<data::OVDelaySetting>& BushSO::DelaySettings() const {
    if (_emittingDelaySettingsSO == nullptr) {
        throw std::logic_error("Bush " + Name() + " has no emitting delay settings");
    }
    return _emittingDelaySettingsSO->DelaySettings();
}

AssetReference BushSO::GetAssetReference(data::AssetReferenceType type) const {
    switch (type) {
    case data::AssetReferenceType::META_PREFAB:
        return _metaView;
    case data::AssetReferenceType::CORE_PREFAB:
        return _coreView;
    default:
        return std::nullopt;
    }
}

void BushSO::GenerateTitle() {
    // Without a berry the authored title stays.
    if (_berryType != nullptr) {
        _title = _berryType->Title() + " bush";
    }
}

void BushSO::ResetEntityID() {
    // The cached number must go before ShowEntityID(), whose call to EntityID() fills _id again;
    // with the old number left in place nothing would be recalculated.
    _id = 0;
    _stringID.clear();
    ShowEntityID();
}

void BushSO::ShowEntityID() const {
    engine::EngineLog::Info("String = " + std::to_string(EntityID()));
}

const FieldTable<BushSO>& BushSO::Fields() {
    static const FieldTable<BushSO> table =
        FieldTable<BushSO>()
            .Enum("_bushType", &BushSO::_bushType)
            .Asset("_coreView", &BushSO::_coreView)
            .Asset("_metaView", &BushSO::_metaView)
            .Reference("_berryType", &BushSO::_berryType, "berry")
            .Reference("_emittingDelaySettingsSO", &BushSO::_emittingDelaySettingsSO,
                       "emitting delay settings asset")
            .TextAs("_cardIcon", &BushSO::_cardIcon)
            .Text("_title", &BushSO::_title)
            .Float("_berryRestoringTimeInSeconds", &BushSO::_berryRestoringTimeInSeconds, {0.0f, true})
            .Text("_description", &BushSO::_description);
    return table;
}

} // namespace ov::main
