/*
 * Reads what the shop shows of a product once, at construction, and keeps the results, so the
 * getters do not go back to the entity for them.
 */
#include "adapter/shop/ProductModel.h"

#include <stdexcept>
#include <utility>

namespace ov::adapter {

ProductModel::ProductModel(std::shared_ptr<data::IProductEntity> productEntity,
                           const data::IHaveTitle* titleHolder,
                           const data::IHaveDescription* descriptionHolder)
    : _productEntity(std::move(productEntity)) {
    // Tested before the first dereference below, so a model never exists without its product.
    if (_productEntity == nullptr) {
        throw std::invalid_argument("ProductModel: the product is null");
    }
    _iconHolder = _productEntity->Icon();
    // Without a holder the title stays nullopt, which is not the same as an empty string.
    if (titleHolder != nullptr) {
        _title = titleHolder->Title();
    }
    _price = _productEntity->GoldPrice();
    _quantity = _productEntity->Quantity();
    if (descriptionHolder != nullptr) {
        _description = descriptionHolder->Description();
    }
    _quantityFormat = _productEntity->QuantityFormat();
}

} // namespace ov::adapter
