#pragma once

#include "data/entity/IBushEntity.h"
#include "data/entity/IHaveAssetReference.h"
#include "data/entity/IHaveDescription.h"
#include "data/entity/IHaveTitle.h"
#include "data/enums/BushTypeID.h"
#include "main/content/AssetReference.h"
#include "main/content/BaseEntitySO.h"
#include "main/content/BerrySO.h"
#include "main/content/EmittingDelaySettingsSO.h"
#include "main/content/SimpleIconHolder.h"

#include <memory>
#include <string>
#include <vector>

namespace ov::main {

template <typename T> class FieldTable;

// A bush asset; its text identity is GetIdIndex() followed by the number of its BushTypeID. The berry
// counts belong to the concrete bush class.
class BushSO : public BaseEntitySO,
               public virtual data::IBushEntity,
               public virtual data::IHaveAssetReference<AssetReference>,
               public virtual data::IHaveTitle,
               public virtual data::IHaveDescription {
public:
    // The fields content files give this asset.
    static const FieldTable<BushSO>& Fields();

    explicit BushSO(std::string assetName);

    std::string GetStringID() const override;
    virtual int GetIdIndex() const = 0;

    std::shared_ptr<data::IBerryEntity> DependentEntity() const override { return _berryType; }
    // Keeps the berry only if it is a berry asset, else clears it.
    void SetDependentEntity(const std::shared_ptr<data::IBerryEntity>& berry);

    int BerriesCountLevel() const override { return 0; }
    int BerriesCountTotal() const override { return 0; }
    int BerriesCountToRestore() const override { return 0; }
    float BerryRestoringTimeInSeconds() const override { return _berryRestoringTimeInSeconds; }
    // Throws std::logic_error when the bush has no emission settings.
    const std::vector<data::OVDelaySetting>& DelaySettings() const override;

    // META_PREFAB and CORE_PREFAB have templates; any other type has none.
    AssetReference GetAssetReference(data::AssetReferenceType type) const override;

    std::string Title() const override { return _title; }
    std::string Description() const override { return _description; }
    data::BushTypeID BushType() const { return _bushType; }
    std::shared_ptr<BerrySO> Berry() const { return _berryType; }
    std::shared_ptr<EmittingDelaySettingsSO> EmittingDelaySettings() const {
        return _emittingDelaySettingsSO;
    }
    std::shared_ptr<data::IHaveIcon> CardIcon() const { return _cardIcon; }

    // Author's tools: the title from the berry's, and a fresh identity written to the log.
    void GenerateTitle();
    void ResetEntityID();
    void ShowEntityID() const;

private:
    data::BushTypeID _bushType = data::BushTypeID::NULL_;
    AssetReference _coreView;
    AssetReference _metaView;
    std::shared_ptr<BerrySO> _berryType;
    std::shared_ptr<EmittingDelaySettingsSO> _emittingDelaySettingsSO;
    std::shared_ptr<SimpleIconHolder> _cardIcon = std::make_shared<SimpleIconHolder>();
    std::string _title;
    float _berryRestoringTimeInSeconds = 0.0f;
    std::string _description;
};

} // namespace ov::main
