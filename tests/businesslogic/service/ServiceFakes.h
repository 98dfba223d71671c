/*
 * Supplies the service tests with fake assets, a clock that stands still until a test sets it, and
 * a fixture that wires storage, garden, contexts and locator together. The fakes answer from
 * public fields or with fixed values, so a test can change a field after the object has been
 * handed to a service. The fixture and its locator share one clock object, so a new value in
 * clock->now reaches the services that look the clock up there.
 */
#pragma once

#include "businesslogic/context/AppContext.h"
#include "businesslogic/context/MetaContext.h"
#include "businesslogic/debug/DebugService.h"
#include "businesslogic/service/IDateTimeService.h"
#include "common/time/TimeSpan.h"
#include "data/entity/IBerryEntity.h"
#include "data/entity/IBushEntity.h"
#include "data/entity/IIngredientData.h"
#include "data/entity/IIngredientEntity.h"
#include "data/entity/IProductEntity.h"
#include "data/entity/IRecipeEntity.h"
#include "data/entity/impl/GardenEntity.h"
#include "data/entity/impl/StorageEntity.h"
#include "data/locator/SimpleLocator.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ov::businesslogic::test {

struct FakeIngredient : data::IIngredientEntity {
    explicit FakeIngredient(int entityID) : id(entityID) {}
    int EntityID() const override { return id; }
    int id;
};

// Every berry asset is an ingredient asset too.
struct FakeBerry : data::IBerryEntity, data::IIngredientEntity {
    explicit FakeBerry(int entityID) : id(entityID) {}
    int EntityID() const override { return id; }
    std::shared_ptr<data::IBerryStateEntity> InitialState() const override { return nullptr; }
    int id;
};

struct FakeIngredientData : data::IIngredientData {
    FakeIngredientData(std::shared_ptr<data::IIngredientEntity> entity, int count)
        : ingredient(std::move(entity)), amount(count) {}
    std::shared_ptr<data::IIngredientEntity> Ingredient() const override { return ingredient; }
    int Amount() const override { return amount; }
    std::shared_ptr<data::IIngredientEntity> ingredient;
    int amount;
};

struct FakeRecipe : data::IRecipeEntity {
    // The ingredients and the next recipe start out empty; a test that needs them assigns the
    // fields before passing the recipe on.
    FakeRecipe(int entityID, int gold) : id(entityID), price(gold) {}
    int EntityID() const override { return id; }
    int Price() const override { return price; }
    std::vector<std::shared_ptr<data::IIngredientData>> Ingredients() const override { return ingredients; }
    std::shared_ptr<data::IRecipeEntity> NextRecipeToOpen() const override { return next; }
    int id;
    int price;
    std::vector<std::shared_ptr<data::IIngredientData>> ingredients;
    std::shared_ptr<data::IRecipeEntity> next;
};

struct FakeProduct : data::IProductEntity {
    // Only the price can be chosen. Item and icon are null and the quantity format is empty, so
    // this suits code that reads nothing but price, identity and quantity.
    explicit FakeProduct(int price) : goldPrice(price) {}
    int EntityID() const override { return 1; }
    std::shared_ptr<data::IEntity> Item() const override { return nullptr; }
    int GoldPrice() const override { return goldPrice; }
    int Quantity() const override { return 1; }
    std::shared_ptr<data::IHaveIcon> Icon() const override { return nullptr; }
    std::string QuantityFormat() const override { return {}; }
    int goldPrice;
};

struct FakeBush : data::IBushEntity {
    // perLevel is the berry count of one level and full that of the whole bush; mixing them up
    // compiles, as both are int. perAd feeds BerriesCountToRestore and is 1 unless given.
    FakeBush(int entityID, float berrySeconds, int perLevel, int full, int perAd = 1)
        : id(entityID), restoringSeconds(berrySeconds), level(perLevel), total(full), toRestore(perAd) {}
    int EntityID() const override { return id; }
    std::shared_ptr<data::IBerryEntity> DependentEntity() const override { return nullptr; }
    int BerriesCountLevel() const override { return level; }
    int BerriesCountTotal() const override { return total; }
    int BerriesCountToRestore() const override { return toRestore; }
    float BerryRestoringTimeInSeconds() const override { return restoringSeconds; }
    const std::vector<data::OVDelaySetting>& DelaySettings() const override { return delaySettings; }
    int id;
    // Can be changed while a service already works with the bush, for example to 0 for a bush that
    // regrows at once.
    float restoringSeconds;
    int level;
    int total;
    int toRestore;
    std::vector<data::OVDelaySetting> delaySettings;
};

// A clock the test moves by hand.
struct FakeDateTimeService : IDateTimeService {
    // A fixed start keeps results independent of the machine's clock. Time passes only when a test
    // assigns a new value, so two calls in a row see exactly the same moment.
    common::DateTime now{2024, 5, 1, 12, 0, 0};

    common::DateTime GetCurrentTime() const override { return now; }
    common::DateTime GetCurrentTimePlusSecondsPeriod(double periodSeconds) const override {
        return now + common::TimeSpan::FromSeconds(periodSeconds);
    }
    // This and the reverse conversion both go through TimeSpan, so they use the same tick length
    // as the additions and differences of this clock.
    double GetSecondsFromTicks(std::int64_t ticks) const override {
        return common::TimeSpan(ticks).TotalSeconds();
    }
    std::int64_t GetTicksFromSeconds(double seconds) const override {
        return common::TimeSpan::FromSeconds(seconds).Ticks();
    }
    // Both overloads ignore their input and return an empty string, so this clock does not suit
    // tests of displayed time.
    std::string GetFormattedString(double, const std::string&) const override { return {}; }
    std::string GetFormattedString(std::int64_t, const std::string&) const override { return {}; }
    common::DateTime SubtractSeconds(common::DateTime time, double seconds) const override {
        return time - common::TimeSpan::FromSeconds(seconds);
    }
    // Positive for a moment still ahead and negative for one already past: now plus 30 s gives 30,
    // now minus 30 s gives -30.
    double GetCurrentTimeDifferenceInSeconds(common::DateTime dateTime) const override {
        return (dateTime - now).TotalSeconds();
    }
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    // The argument is dropped and GetLocator stays null; this clock needs nothing from a locator.
    void SetLocator(std::shared_ptr<common::ILocator>) override {}
};

// The contexts and an application locator with the debug service, as start-up has them before the
// services are made.
struct AppFixture {
    // Builds from the inside out: storage and garden go into the meta context, and that goes into
    // the application context. The registrations come last, so whatever the locator hands out is
    // complete. A test class must declare its service after this fixture, or the service would be
    // constructed with a locator that does not exist yet.
    AppFixture() {
        storage = std::make_shared<data::StorageEntity>();
        garden = std::make_shared<data::GardenEntity>();
        metaContext = std::make_shared<MetaContext>(storage, garden);
        appContext = std::make_shared<AppContext>(metaContext);
        locator = std::make_shared<data::SimpleLocator>();
        locator->Add<IDebugService>(std::make_shared<DebugService>());
        locator->Add<IAppContext>(appContext);
        // The clock is made by its own member initialiser, which runs before this body, so the
        // pointer is already set although its declaration comes further down.
        locator->Add<IDateTimeService>(clock);
    }

    // Shared with the contexts, so a test can fill the storage or garden before a service call, or
    // look into it afterwards, without going through a service.
    std::shared_ptr<data::StorageEntity> storage;
    std::shared_ptr<data::GardenEntity> garden;
    std::shared_ptr<MetaContext> metaContext;
    std::shared_ptr<AppContext> appContext;
    std::shared_ptr<FakeDateTimeService> clock = std::make_shared<FakeDateTimeService>();
    std::shared_ptr<data::SimpleLocator> locator;
};

} // namespace ov::businesslogic::test
