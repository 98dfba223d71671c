/*
 * Reads a shop product from content and derives its text identity from its item and quantity. The
 * identity is built on first request and then kept, so the item and quantity must be in place
 * before that, whether the request comes from OnEnable or from another caller.
 */
#include "main/content/ProductSO.h"

#include "main/content/FieldTable.h"

#include "data/structure/ValueExtensions.h"
#include "engine/core/EngineLog.h"

#include <stdexcept>
#include <utility>

namespace ov::main {

ProductSO::ProductSO(std::string assetName) : BaseEntitySO(std::move(assetName)) {}

void ProductSO::OnEnable() {
    GetStringID();
}

std::string ProductSO::GetStringID() const {
    std::string itemID;
    try {
        // The item is examined before the kept identity is looked at, so a product without an item
        // logs an error on every call. The exception never leaves this method.
        if (_item == nullptr) {
            throw std::logic_error("product " + Name() + " has no item");
        }
        itemID = _item->GetStringID();
    } catch (const std::exception& error) {
        engine::EngineLog::Error(error.what());
    }
    if (!_stringID.empty()) {
        return _stringID;
    }
    // The parts are joined as text, not added; with no item and a quantity of 5 the result is
    // "305".
    _stringID = itemID + std::to_string(ID_INDEX) + std::to_string(_quantity);
    return _stringID;
}

std::string ProductSO::QuantityFormat() const {
    return data::ValueExtensions::GetStringValue(_quantityFormat).value_or(std::string());
}

const FieldTable<ProductSO>& ProductSO::Fields() {
    static const FieldTable<ProductSO> table =
        FieldTable<ProductSO>()
            .Custom("_item",
                    [](ProductSO& product, FieldReader& reader) {
                        // Null is let through so that it gets its own message below.
                        const std::optional<std::string> item = reader.fields.Reference("_item", true);
                        if (item.has_value() && item->empty()) {
                            reader.fields.Problem("_item", "the product has no item");
                        } else if (item.has_value()) {
                            product._item = reader.names->Find<BaseEntitySO>(
                                *item, "ingredient, berry or bush", reader.fields, "_item");
                        }
                    })
            .Int("_goldPrice", &ProductSO::_goldPrice)
            .Int("_quantity", &ProductSO::_quantity)
            .Enum("_quantityFormat", &ProductSO::_quantityFormat)
            .Asset("_listViewPrefab", &ProductSO::_listViewPrefab)
            .TextAs("_icon", &ProductSO::_icon);
    return table;
}

} // namespace ov::main
