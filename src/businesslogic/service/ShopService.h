/*
 * Sells a product for gold and delivers it as an ingredient or a bush. One public call runs the
 * whole sale, and two private steps each try one kind of delivery.
 */
#pragma once

#include "businesslogic/service/IShopService.h"
#include "businesslogic/service/IStorageService.h"
#include "common/locator/ILocator.h"
#include "data/entity/IBushMetaData.h"
#include "data/entity/IIngredientEntity.h"

#include <memory>

namespace ov::businesslogic {

class ShopService final : public IShopService {
public:
    // Looks up IStorageService at once.
    explicit ShopService(const std::shared_ptr<common::ILocator>& locator);

    // metaData matters only when the product could not be delivered as an ingredient; it may be
    // null for ingredient products.
    data::ErrorCode ProcessPurchase(const std::shared_ptr<data::IProductEntity>& product,
                                    const std::shared_ptr<data::IMetaData>& metaData) override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    data::ErrorCode PurchaseIngredient(const std::shared_ptr<data::IProductEntity>& product,
                                       const std::shared_ptr<data::IIngredientEntity>& ingredient);
    data::ErrorCode PurchaseBush(const std::shared_ptr<data::IProductEntity>& product,
                                 const std::shared_ptr<data::IBushMetaData>& metaData);

    // Owned jointly, so the storage stays usable for as long as the shop exists, even after the
    // locator is gone.
    std::shared_ptr<IStorageService> _storageService;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
