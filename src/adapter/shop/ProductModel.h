/*
 * Keeps a snapshot of one product's display values next to the product itself. There are no
 * setters, so a price or quantity that changes in the entity later shows up only in a newly made
 * model.
 */
#pragma once

#include "adapter/shop/IProductModel.h"
#include "data/entity/IHaveDescription.h"
#include "data/entity/IHaveTitle.h"

namespace ov::adapter {

class ProductModel final : public IProductModel {
public:
    // The holders are the product's item where it has a title or a description; null otherwise.
    ProductModel(std::shared_ptr<data::IProductEntity> productEntity, const data::IHaveTitle* titleHolder,
                 const data::IHaveDescription* descriptionHolder);

    std::shared_ptr<data::IProductEntity> ProductEntity() const override { return _productEntity; }
    std::shared_ptr<data::IHaveIcon> IconHolder() const override { return _iconHolder; }
    std::optional<std::string> Title() const override { return _title; }
    int Price() const override { return _price; }
    int Quantity() const override { return _quantity; }
    std::optional<std::string> Description() const override { return _description; }
    std::string QuantityFormat() const override { return _quantityFormat; }

private:
    std::shared_ptr<data::IProductEntity> _productEntity;
    std::shared_ptr<data::IHaveIcon> _iconHolder;
    // Nullopt when the constructor was given no title holder; the description below follows the
    // same rule.
    std::optional<std::string> _title;
    // Has no default value: the constructor body sets it after the null check, so it is set in
    // every model that gets constructed.
    int _price;
    int _quantity;
    std::optional<std::string> _description;
    std::string _quantityFormat;
};

} // namespace ov::adapter
