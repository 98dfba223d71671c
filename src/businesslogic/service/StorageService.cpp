/*
 * Keeps gold and ingredient counts and tells subscribers when they change. The methods that change
 * them edit the data first and finish with Announce, which either raises the update event or,
 * while holds are open, only notes that one is due; the last ReleaseUpdates then raises it. Gold
 * is read from the meta context at each use. The ingredient storage may be absent, in which case
 * reads answer zero, false or null and ingredient changes are dropped.
 */
#include "businesslogic/service/StorageService.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace ov::businesslogic {
namespace {

// Counts and gold stop at the int range instead of wrapping round to a negative number.
int SaturatingSum(int a, int b) {
    // Summed in 64 bits because overflow of int is undefined: 2147483647 + 1 is 2147483648 here
    // and is clamped back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

StorageService::StorageService(std::shared_ptr<IMetaContext> metaContext,
                               const std::shared_ptr<common::ILocator>& locator)
    : _metaContext(std::move(metaContext)), _locator(locator) {
    if (_metaContext == nullptr) {
        throw std::invalid_argument("StorageService: the meta context is null");
    }
    _storage = _metaContext->Storage();
    _debugService = locator->Get<IDebugService>();
}

void StorageService::UpdateStorage(const BerryAmount& data) {
    // A berry that is not an ingredient casts to null and adds nothing; the announcement is made
    // all the same.
    AddIngredient(std::dynamic_pointer_cast<data::IIngredientEntity>(data.Key()), data.Value());
    Announce();
}

void StorageService::UpdateStorage(const IngredientAmount& data) {
    AddIngredient(data.Key(), data.Value());
    Announce();
}

void StorageService::UpdateStorage(const std::vector<std::shared_ptr<IngredientAmount>>& data) {
    for (const auto& pair : data) {
        if (pair != nullptr) {
            AddIngredient(pair->Key(), pair->Value());
        }
    }
    Announce();
}

// Pays the recipe's price in and takes its ingredients out, with one announcement for both. Stock
// is not checked here; CheckIngredientAvailability answers that beforehand.
void StorageService::UpdateStorage(const data::IRecipeEntity& recipe) {
    auto& gold = _metaContext->Gold();
    gold.SetField(SaturatingSum(gold.Field(), recipe.Price()));
    for (const auto& ingredientData : recipe.Ingredients()) {
        if (ingredientData == nullptr) {
            break;
        }
        RemoveIngredient(ingredientData->Ingredient(), ingredientData->Amount());
    }
    Announce();
}

void StorageService::HoldUpdates() {
    ++_holds;
}

void StorageService::ReleaseUpdates() {
    // The order of these tests matters. A release without a hold stops at the first, an inner
    // release only lowers the count, and the outermost one goes on only if an announcement was
    // deferred. Two nested holds count down 2, 1, 0, and only the last step can notify.
    if (_holds == 0 || --_holds > 0 || !_changedWhileHeld) {
        return;
    }
    // Cleared before the event, so a handler that holds and releases without changing anything
    // does not raise it again.
    _changedWhileHeld = false;
    _onUpdateStorage.Invoke();
}

void StorageService::Announce() {
    if (_holds > 0) {
        _changedWhileHeld = true;
        return;
    }
    _onUpdateStorage.Invoke();
}

bool StorageService::IsEnoughGold(const data::IProductEntity& product) const {
    return _metaContext->Gold().Field() >= product.GoldPrice();
}

bool StorageService::RemoveGold(const data::IProductEntity& product) {
    if (!IsEnoughGold(product)) {
        return false;
    }
    auto& gold = _metaContext->Gold();
    // The check above keeps the balance from dropping below zero: 30 gold at a price of 30 leaves
    // 0.
    gold.SetField(gold.Field() - product.GoldPrice());
    Announce();
    return true;
}

void StorageService::AddGold(int data) {
    auto& gold = _metaContext->Gold();
    gold.SetField(SaturatingSum(gold.Field(), data));
    Announce();
}

int StorageService::GetStoragedAmountByIngredient(
    const std::shared_ptr<data::IIngredientEntity>& ingredient) const {
    if (_storage == nullptr) {
        return 0;
    }
    const int* amount = _storage->Ingredients().Find(ingredient);
    return amount == nullptr ? 0 : *amount;
}

bool StorageService::CheckIngredientAvailability(const data::IIngredientData* ingredientData) const {
    if (ingredientData == nullptr || _storage == nullptr) {
        return false;
    }
    const int* amount = _storage->Ingredients().Find(ingredientData->Ingredient());
    // An ingredient without an entry is unavailable even if the required amount is 0.
    return amount != nullptr && *amount >= ingredientData->Amount();
}

const StorageService::IngredientMap* StorageService::GetAvailableIngredients() const {
    // Points at the storage's own map, so later additions and removals show through it.
    return _storage == nullptr ? nullptr : &_storage->Ingredients();
}

int StorageService::Gold() const {
    return _metaContext->Gold().Field();
}

void StorageService::AddIngredient(const std::shared_ptr<data::IIngredientEntity>& ingredient, int amount) {
    // A null ingredient (a berry that is not an ingredient asset, unknown content) has nowhere to go.
    if (ingredient == nullptr || _storage == nullptr) {
        return;
    }
    auto& ingredients = _storage->Ingredients();
    // A negative amount cannot take a count below zero: 3 and -5 give 0. The entry then stays in
    // the map, unlike in RemoveIngredient.
    if (int* stored = ingredients.Find(ingredient)) {
        *stored = std::max(0, SaturatingSum(*stored, amount));
        return;
    }
    ingredients.Add(ingredient, std::max(0, amount));
}

void StorageService::RemoveIngredient(const std::shared_ptr<data::IIngredientEntity>& ingredient,
                                      int amount) {
    if (ingredient == nullptr || _storage == nullptr) {
        return;
    }
    auto& ingredients = _storage->Ingredients();
    int* stored = ingredients.Find(ingredient);
    if (stored == nullptr) {
        return;
    }
    *stored -= amount;
    // A used-up ingredient leaves the map: with 3 stored, removing 3 or 5 drops the entry. The
    // stored pointer must not be used after that.
    if (*stored <= 0) {
        ingredients.Remove(ingredient);
    }
}

} // namespace ov::businesslogic
