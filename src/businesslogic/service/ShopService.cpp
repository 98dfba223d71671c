/*
 * Carries out a purchase as one exchange. Gold is taken first, then the product is tried as an
 * ingredient for the storage and, if that does not succeed, as a bush for the garden; when neither
 * delivery reports success the gold is given back. The steps pass their outcome along as error
 * codes, with NULL_ meaning success.
 */
#include "businesslogic/service/ShopService.h"

#include "businesslogic/debug/IDebugService.h"
#include "businesslogic/service/IGardenService.h"
#include "businesslogic/service/StorageUpdateHold.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace ov::businesslogic {

// The locator is dereferenced here, so it must not be null.
ShopService::ShopService(const std::shared_ptr<common::ILocator>& locator)
    : _storageService(locator->Get<IStorageService>()), _locator(locator) {}

data::ErrorCode ShopService::ProcessPurchase(const std::shared_ptr<data::IProductEntity>& product,
                                             const std::shared_ptr<data::IMetaData>& metaData) {
    if (product == nullptr) {
        return data::ErrorCode::UNDEFINED;
    }
    // The gold leaves before the item arrives and the storage announces once at the end, so every save
    // the purchase raises (a planted bush raises its own) holds the price paid and the item together.
    StorageUpdateHold hold(*_storageService);
    // RemoveGold checks the balance itself and changes nothing when it refuses, so this return
    // needs no refund.
    if (!_storageService->RemoveGold(*product)) {
        return data::ErrorCode::NOGOLD;
    }
    // The cast gives null when the item is not an ingredient. PurchaseIngredient answers that with
    // UNDEFINED, which sends the purchase on to the bush attempt.
    data::ErrorCode code =
        PurchaseIngredient(product, std::dynamic_pointer_cast<data::IIngredientEntity>(product->Item()));
    if (code != data::ErrorCode::NULL_) {
        // This result replaces the ingredient's code, so the caller gets NOGARDENSPACE when the
        // garden declines the bush and UNDEFINED when metaData is not a bush's.
        code = PurchaseBush(product, std::dynamic_pointer_cast<data::IBushMetaData>(metaData));
        if (code != data::ErrorCode::NULL_) {
            // Still under the hold: with 100 gold and a price of 30 the balance goes 100, 70, 100
            // before the hold is released.
            _storageService->AddGold(product->GoldPrice());
            return code;
        }
    }
    return data::ErrorCode::NULL_;
}

data::ErrorCode ShopService::PurchaseIngredient(const std::shared_ptr<data::IProductEntity>& product,
                                                const std::shared_ptr<data::IIngredientEntity>& ingredient) {
    if (product == nullptr || ingredient == nullptr) {
        return data::ErrorCode::UNDEFINED;
    }
    try {
        _storageService->UpdateStorage(IStorageService::IngredientAmount(ingredient, product->Quantity()));
    } catch (const std::exception& error) {
        // The log entry is optional: with the locator gone, the failure still reaches the caller
        // through the return code.
        if (const auto locator = _locator.lock()) {
            locator->Get<IDebugService>()->Log(std::string("ProcessPurchase error: ") + error.what());
        }
        return data::ErrorCode::UNDEFINED;
    }
    return data::ErrorCode::NULL_;
}

data::ErrorCode ShopService::PurchaseBush(const std::shared_ptr<data::IProductEntity>& product,
                                          const std::shared_ptr<data::IBushMetaData>& metaData) {
    if (product == nullptr || metaData == nullptr) {
        return data::ErrorCode::UNDEFINED;
    }
    // The garden service is looked up per purchase, so it need not exist yet when the shop is
    // constructed.
    const auto locator = _locator.lock();
    if (locator == nullptr) {
        throw std::logic_error("ShopService outlived its locator");
    }
    return locator->Get<IGardenService>()->AddNewBush(metaData) ? data::ErrorCode::NULL_
                                                                : data::ErrorCode::NOGARDENSPACE;
}

} // namespace ov::businesslogic
