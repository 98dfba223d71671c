/*
 * Builds product models by asking the product's item, through dynamic casts, whether it has a
 * title or a description.
 */
#include "adapter/shop/ProductModelFactory.h"

#include "adapter/shop/ProductModel.h"
#include "data/entity/IHaveDescription.h"
#include "data/entity/IHaveTitle.h"

namespace ov::adapter {

std::optional<std::string>
ProductModelFactory::GetProductTitle(const std::shared_ptr<data::IProductEntity>& product) const {
    // A null product is accepted here and gives nullopt, while Create ends in an exception for it.
    if (product == nullptr || product->Item() == nullptr) {
        return std::nullopt;
    }
    const auto* title = dynamic_cast<const data::IHaveTitle*>(product->Item().get());
    if (title == nullptr) {
        return std::nullopt;
    }
    return title->Title();
}

std::shared_ptr<IProductModel> ProductModelFactory::Create(std::shared_ptr<data::IProductEntity> data) {
    // Keeps the item alive during the call, as the raw pointers cast from it own nothing. For a
    // null product the item and both casts are null, and the ProductModel constructor throws.
    const auto item = data == nullptr ? nullptr : data->Item();
    return std::make_shared<ProductModel>(data, dynamic_cast<const data::IHaveTitle*>(item.get()),
                                          dynamic_cast<const data::IHaveDescription*>(item.get()));
}

} // namespace ov::adapter
