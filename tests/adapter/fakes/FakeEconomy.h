/*
 * Puts together a small but working economy for the presenter tests: real services, contexts and
 * model factories, with fakes for views, content, triggers and analytics. Everything is registered
 * in one SimpleLocator, and the same objects are public members, so a test can press a view and
 * then read the service or the recorded events behind it. Member order matters, because the later
 * initialisers use the earlier members. The constructor body then builds the garden service and
 * fills the locator, and tests add content through the helpers.
 */
#pragma once

#include "adapter/recipe/RecipeModelFactory.h"
#include "adapter/shop/ProductModelFactory.h"
#include "adapter/shop/ShopModelFactory.h"
#include "adapter/storage/IngredientModelFactory.h"
#include "adapter/storage/StorageModelFactory.h"
#include "businesslogic/analytics/IAnalyticsService.h"
#include "businesslogic/context/AppContext.h"
#include "businesslogic/context/MetaContext.h"
#include "businesslogic/debug/DebugService.h"
#include "businesslogic/positioning/MetaPositioningFactory.h"
#include "businesslogic/service/GardenService.h"
#include "businesslogic/service/MessageService.h"
#include "businesslogic/service/RecipeService.h"
#include "businesslogic/service/ShopService.h"
#include "businesslogic/service/StorageService.h"
#include "data/entity/impl/BushMetaData.h"
#include "data/entity/impl/GardenEntity.h"
#include "data/entity/impl/StorageEntity.h"
#include "data/factory/IBushFactory.h"
#include "data/factory/IGameSettingsFactory.h"
#include "data/factory/ShopFactory.h"
#include "data/locator/SimpleLocator.h"

#include "adapter/fakes/FakeEconomyContent.h"
#include "adapter/fakes/FakeEconomyViews.h"
#include "adapter/fakes/FakeJournal.h"
#include "adapter/fakes/FakeServices.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace ov::adapter::fakes {

// Flattens each event into one line of text, so a test can compare the whole history as a list of
// strings.
class FakeAnalytics : public FakeService<businesslogic::IAnalyticsService> {
public:
    // The parameter map is dropped here; only the name is recorded.
    void SendEvent(const std::string& eventName, const Parameters&) override { events.push_back(eventName); }
    void SendEvent(const std::string& eventName, const std::string& parameterName,
                   const std::any& parameterValue) override {
        // The pointer form of any_cast gives null instead of throwing when the value is empty or
        // not exactly a std::string. Such a value is written as "-", so a product without a title
        // ends in "UNDEFINED -". A string literal stored as const char* would be written as "-"
        // too.
        const auto* text = std::any_cast<std::string>(&parameterValue);
        events.push_back(eventName + " " + parameterName + " " + (text == nullptr ? "-" : *text));
    }
    void SendEvent(const std::string& eventName, const std::any& parameter) override {
        // Fills in the default parameter name and goes through the overload above, so both forms
        // are recorded in the same way.
        SendEvent(eventName, EVENT_PARAM_NAME, parameter);
    }
    std::vector<std::string> events;
};

// Content tables that start empty and are filled by the test. The getters return references to the
// public members, so an entry added later is seen by code that already holds the reference.
class FakeContentTables : public data::IGameSettingsFactory {
public:
    const data::OrderedMap<int, std::shared_ptr<data::IBushEntity>>& Bushes() const override {
        return bushes;
    }
    const std::vector<std::shared_ptr<data::IRecipeEntity>>& Recipes() const override { return recipes; }
    const data::OrderedMap<int, std::shared_ptr<data::IIngredientEntity>>& Ingredients() const override {
        return ingredients;
    }
    data::OrderedMap<int, std::shared_ptr<data::IBushEntity>> bushes;
    std::vector<std::shared_ptr<data::IRecipeEntity>> recipes;
    data::OrderedMap<int, std::shared_ptr<data::IIngredientEntity>> ingredients;
};

// A new bush on the first free garden slot, as the garden scene's bush factory makes it.
class FakeBushFactory : public data::IBushFactory {
public:
    FakeBushFactory(std::shared_ptr<businesslogic::IMetaPositioningFactory> slots,
                    std::shared_ptr<businesslogic::IGardenService> garden)
        : _slots(std::move(slots)), _garden(std::move(garden)) {}
    std::shared_ptr<data::IBushMetaData>
    CreateMetaData(const std::shared_ptr<data::IBushEntity>& bush) override {
        // The result is optional and is empty when no slot is free. Returning null then lets the
        // buyer see a full garden instead of a bush without a place.
        const auto position = _slots->GetPosition();
        if (!position) {
            return nullptr;
        }
        // The bush stores the slot's id rather than its position, so the position is translated
        // back through the same slots object that gave it out.
        return std::make_shared<data::BushMetaData>(_garden->NextBushEntityID(), bush,
                                                    _slots->GetIDByPosition(*position), common::DateTime());
    }

private:
    std::shared_ptr<businesslogic::IMetaPositioningFactory> _slots;
    std::shared_ptr<businesslogic::IGardenService> _garden;
};

// The garden scene's economy on the real services, with fake windows and two garden slots (0 and 1).
struct FakeEconomy {
    FakeEconomy() {
        // The context is registered first because the garden service is built on the next line
        // from this locator.
        locator->Add<businesslogic::IAppContext>(appContext);
        garden = std::make_shared<businesslogic::GardenService>(locator);
        locator->Add<businesslogic::IStorageService>(storageService);
        locator->Add<businesslogic::IMessageService>(std::make_shared<businesslogic::MessageService>());
        locator->Add<businesslogic::IRecipeService>(recipeService);
        // Gets the same locator as the tests' adapters, so a purchase changes the storage that the
        // test reads.
        locator->Add<businesslogic::IShopService>(std::make_shared<businesslogic::ShopService>(locator));
        locator->Add<businesslogic::IGardenService>(garden);
        locator->Add<businesslogic::ITriggerService>(triggers);
        locator->Add<businesslogic::IAnalyticsService>(analytics);
        locator->Add<data::IGameSettingsFactory>(content);
        // The fakes are registered as the very objects held in the members; registering new ones
        // here would leave the tests looking at views nobody uses.
        locator->Add<IMetaViewFactory>(views);
        locator->Add<IIngredientModelFactory>(std::make_shared<IngredientModelFactory>());
        locator->Add<IStorageModelFactory>(std::make_shared<StorageModelFactory>(locator));
        locator->Add<IRecipeModelFactory>(std::make_shared<RecipeModelFactory>(locator));
        locator->Add<IRecipeViewFactory>(recipeViews);
        locator->Add<IProductModelFactory>(std::make_shared<ProductModelFactory>());
        locator->Add<IShopModelFactory>(std::make_shared<ShopModelFactory>());
        locator->Add<IProductViewFactory>(productViews);
        locator->Add<businesslogic::IMetaPositioningFactory>(slots);
        // Shares slots and garden with the members above, so bushes made by a purchase and bushes
        // planted by a test draw on the same free slots and the same id sequence.
        locator->Add<data::IBushFactory>(std::make_shared<FakeBushFactory>(slots, garden));
    }

    // Creates the ingredient and also enters it in the content tables, which is why the storage
    // window lists it as missing even before any is stored. Use a different id for each one, since
    // the id is the key.
    std::shared_ptr<FakeIngredientContent> Ingredient(int id, const std::string& name) {
        auto ingredient = std::make_shared<FakeIngredientContent>(id, name);
        content->ingredients.Add(id, ingredient);
        return ingredient;
    }

    // The amount is a change and not a new total: storing 3 and then 5 leaves 8.
    void Store(const std::shared_ptr<data::IIngredientEntity>& ingredient, int amount) {
        storageService->UpdateStorage(businesslogic::IStorageService::IngredientAmount(ingredient, amount));
    }

    int Stored(const std::shared_ptr<data::IIngredientEntity>& ingredient) const {
        return storageService->GetStoragedAmountByIngredient(ingredient);
    }

    int Gold() const { return storageService->Gold(); }
    // Writes the balance straight into the context's field, replacing the old value. Tests that
    // need the change to come from the storage service call AddGold on it instead.
    void SetGold(int gold) { metaContext->Gold().SetField(gold); }

    // Storage and garden entity come first because metaContext is built from both, and appContext
    // from metaContext. Members are initialised in the order they are declared, so moving one up
    // would pass on an empty pointer.
    std::shared_ptr<data::StorageEntity> storage = std::make_shared<data::StorageEntity>();
    std::shared_ptr<data::GardenEntity> gardenEntity = std::make_shared<data::GardenEntity>();
    std::shared_ptr<businesslogic::MetaContext> metaContext =
        std::make_shared<businesslogic::MetaContext>(storage, gardenEntity);
    std::shared_ptr<businesslogic::AppContext> appContext =
        std::make_shared<businesslogic::AppContext>(metaContext);
    std::shared_ptr<data::SimpleLocator> locator = std::make_shared<data::SimpleLocator>();
    // WithDebug runs while the arguments are evaluated, so the debug service is in the locator
    // before the StorageService constructor starts. The locator member has to stand above this
    // line.
    std::shared_ptr<businesslogic::StorageService> storageService =
        std::make_shared<businesslogic::StorageService>(metaContext, WithDebug(locator));
    std::shared_ptr<businesslogic::RecipeService> recipeService =
        std::make_shared<businesslogic::RecipeService>(metaContext, locator);
    // Null until the constructor body sets it, because the garden service is given a locator that
    // must already hold the app context.
    std::shared_ptr<businesslogic::GardenService> garden;
    // Gets a journal of its own; tests read the triggers from the service's raised list.
    std::shared_ptr<FakeTriggerService> triggers = std::make_shared<FakeTriggerService>(MakeJournal());
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeContentTables> content = std::make_shared<FakeContentTables>();
    std::shared_ptr<FakeEconomyViewFactory> views = std::make_shared<FakeEconomyViewFactory>();
    std::shared_ptr<FakeRecipeViewFactory> recipeViews = std::make_shared<FakeRecipeViewFactory>();
    std::shared_ptr<FakeProductViewFactory> productViews = std::make_shared<FakeProductViewFactory>();
    std::shared_ptr<businesslogic::MetaPositioningFactory> slots =
        std::make_shared<businesslogic::MetaPositioningFactory>(TwoSlots());

private:
    // Registers the debug service in the locator it is given and returns that same locator, so
    // that a member initialiser can do both in one expression. Being static, it cannot touch
    // members that are not built yet.
    static std::shared_ptr<data::SimpleLocator>
    WithDebug(const std::shared_ptr<data::SimpleLocator>& locator) {
        locator->Add<businesslogic::IDebugService>(std::make_shared<businesslogic::DebugService>());
        return locator;
    }
    // Ids 0 and 1 at distinct positions, because a slot's id is looked up from its position. Two
    // is the smallest garden that can have one slot taken and one free; the full-garden case
    // counts on there being no third.
    static data::OrderedMap<int, data::OVVector3> TwoSlots() {
        data::OrderedMap<int, data::OVVector3> slots;
        slots.Add(0, data::OVVector3{0.0f, 0.0f, 0.0f});
        slots.Add(1, data::OVVector3{5.0f, 0.0f, 0.0f});
        return slots;
    }
};

} // namespace ov::adapter::fakes
