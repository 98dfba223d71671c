#include "main/content/ProductSO.h"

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
    _stringID = itemID + std::to_string(ID_INDEX) + std::to_string(_quantity);
    return _stringID;
}

std::string ProductSO::QuantityFormat() const {
    return data::ValueExtensions::GetStringValue(_quantityFormat).value_or(std::string());
}

} // namespace ov::main
