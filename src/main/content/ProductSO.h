#pragma once

#include "data/entity/IHaveMetaView.h"
#include "data/entity/IProductEntity.h"
#include "data/enums/QuantityFormatTemplate.h"
#include "main/content/AssetReference.h"
#include "main/content/BaseEntitySO.h"
#include "main/content/SimpleIconHolder.h"

#include <memory>
#include <string>

namespace ov::main {

template <typename T> class FieldTable;

// A shop product: an amount of an ingredient or a bush for gold. Its text identity is the item's, then
// ID_INDEX, then the quantity, so 5 blueberries (item 201) are 201305.
class ProductSO : public BaseEntitySO,
                  public virtual data::IProductEntity,
                  public virtual data::IHaveMetaView<AssetReference> {
public:
    // The fields content files give this asset.
    static const FieldTable<ProductSO>& Fields();

    static constexpr int ID_INDEX = 30;

    explicit ProductSO(std::string assetName);

    // Caches the identity, as the product does when its asset is loaded.
    void OnEnable();
    // Without an item an error line is logged and the item's part is empty.
    std::string GetStringID() const override;

    std::shared_ptr<data::IEntity> Item() const override { return _item; }
    void SetItem(const std::shared_ptr<BaseEntitySO>& item) { _item = item; }
    int GoldPrice() const override { return _goldPrice; }
    int Quantity() const override { return _quantity; }
    std::shared_ptr<data::IHaveIcon> Icon() const override { return _icon; }
    std::string QuantityFormat() const override;
    AssetReference MetaView() const override { return _listViewPrefab; }

    std::shared_ptr<BaseEntitySO> ItemAsset() const { return _item; }

private:
    std::shared_ptr<BaseEntitySO> _item;
    int _goldPrice = 0;
    int _quantity = 0;
    data::QuantityFormatTemplate _quantityFormat = data::QuantityFormatTemplate::NONE;
    AssetReference _listViewPrefab;
    std::shared_ptr<SimpleIconHolder> _icon = std::make_shared<SimpleIconHolder>();
};

} // namespace ov::main
