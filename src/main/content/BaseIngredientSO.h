/*
 * Describes an ingredient as content authors it: texts, two icons, a type and the format of its
 * amounts. The field table fills the private members, and the getters then hand them out
 * unchanged, apart from QuantityFormat(), which looks up the text of its enum value. The type
 * number alone decides the identity, so two assets of one type collide whatever their names.
 */
#pragma once

#include "data/entity/IHaveDescription.h"
#include "data/entity/IHaveTitle.h"
#include "data/entity/IIngredientContent.h"
#include "data/entity/IIngredientEntity.h"
#include "data/enums/IngredientTypeID.h"
#include "data/enums/QuantityFormatTemplate.h"
#include "main/content/BaseEntitySO.h"
#include "main/content/SimpleIconHolder.h"

#include <memory>
#include <string>

namespace ov::main {

template <typename T> class FieldTable;

// An ingredient asset; berries are ingredients too. Its text identity is ID_INDEX followed by the number
// of its IngredientTypeID.
class BaseIngredientSO : public BaseEntitySO,
                         public virtual data::IIngredientEntity,
                         public virtual data::IHaveTitle,
                         public virtual data::IHaveDescription,
                         public data::IIngredientContent {
public:
    // The fields content files give this asset.
    static const FieldTable<BaseIngredientSO>& Fields();

    // Sets ingredients apart from bushes of the same type number: with 3, an ingredient reads 203
    // and a bush with index 10 reads 103.
    static constexpr int ID_INDEX = 20;

    explicit BaseIngredientSO(std::string assetName);

    std::string GetStringID() const override;

    std::string Title() const override { return _title; }
    std::string Description() const override { return _description; }
    data::IngredientTypeID IngredientType() const { return _entityId; }
    // A localisation key whose text formats an amount.
    std::string QuantityFormat() const override;
    data::QuantityFormatTemplate QuantityFormatTemplate() const { return _quantityFormat; }
    std::shared_ptr<data::IHaveIcon> StorageIcon() const override { return _storageIcon; }
    std::shared_ptr<data::IHaveIcon> InactiveStorageIcon() const override { return _inactiveStorageIcon; }

private:
    // Starts as a default holder instead of null, so the icon getter returns an object even before
    // content is read.
    std::shared_ptr<SimpleIconHolder> _storageIcon = std::make_shared<SimpleIconHolder>();
    std::shared_ptr<SimpleIconHolder> _inactiveStorageIcon = std::make_shared<SimpleIconHolder>();
    std::string _title;
    data::IngredientTypeID _entityId = data::IngredientTypeID::NULL_;
    std::string _description;
    data::QuantityFormatTemplate _quantityFormat = data::QuantityFormatTemplate::NONE;
};

} // namespace ov::main
