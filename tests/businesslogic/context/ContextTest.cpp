/*
 * Checks which events the meta, app and level contexts raise, in what order, and what they store.
 * The app context listens to the meta context from its construction on, so a meta change comes out
 * as an app event too. ContextTest logs both, along with the gold values, in one list. The last
 * tests cover an app context that goes before its meta context and a level context that does not
 * pass on changes of its parts.
 */
#include "businesslogic/context/AppContext.h"
#include "businesslogic/context/LevelContext.h"
#include "businesslogic/context/MetaContext.h"
#include "data/entity/impl/BushMetaData.h"
#include "data/entity/impl/GardenEntity.h"
#include "data/entity/impl/StorageEntity.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ov::businesslogic {
namespace {

// Only the price matters to these tests; it is the amount of gold the meta context adds.
class FakeRecipe : public data::IRecipeEntity {
public:
    explicit FakeRecipe(int price) : _price(price) {}

    int EntityID() const override { return 251; }
    int Price() const override { return _price; }
    std::vector<std::shared_ptr<data::IIngredientData>> Ingredients() const override { return {}; }
    std::shared_ptr<data::IRecipeEntity> NextRecipeToOpen() const override { return nullptr; }

private:
    int _price;
};

// Only the gold varies; the lists start empty so that the members returned by reference have
// something to refer to.
class FakeProfile : public data::IPlayerProfileEntity {
public:
    explicit FakeProfile(int gold) : _gold(gold) {}

    int EntityID() const override { return 1; }
    const std::vector<data::SerializableIngredientData>& IngredientsData() const override {
        return _ingredients;
    }
    const std::vector<data::SerializableBushMetaData>& BushesMetaData() const override { return _bushes; }
    const std::vector<int>& Recipes() const override { return _recipes; }
    int GoldData() const override { return _gold; }
    int AdsTrackingConsent() const override { return 0; }
    bool PrivacyPolicyConsent() const override { return false; }
    std::shared_ptr<std::vector<int>> TutorialPassedSteps() const override { return _steps; }
    void SetTutorialPassedSteps(std::shared_ptr<std::vector<int>> steps) override {
        _steps = std::move(steps);
    }
    bool MusicOn() const override { return true; }
    void SetMusicOn(bool) override {}
    bool SoundOn() const override { return true; }
    void SetSoundOn(bool) override {}
    std::int64_t RewardedGoldDelay() const override { return 0; }

private:
    int _gold;
    std::vector<data::SerializableIngredientData> _ingredients;
    std::vector<data::SerializableBushMetaData> _bushes;
    std::vector<int> _recipes;
    std::shared_ptr<std::vector<int>> _steps = std::make_shared<std::vector<int>>();
};

// Built as the application controller builds them: the meta context, then at once the app context.
class ContextTest : public ::testing::Test {
protected:
    // These handlers are added when app is already built, so its own subscription to meta runs
    // first. That is why the expected lists have "app" before "meta".
    ContextTest() {
        // Subscribed after the app context, as every later subscriber of the meta context is.
        meta->OnChanged().Add(common::Action<>::From([this] { log.push_back("meta"); }));
        app->OnChanged().Add(common::Action<>::From([this] { log.push_back("app"); }));
        meta->Gold().OnSet().Add(
            common::Action<int>::From([this](int gold) { log.push_back("gold:" + std::to_string(gold)); }));
    }

    std::shared_ptr<data::StorageEntity> storage = std::make_shared<data::StorageEntity>();
    // The order of these members matters: meta takes storage and garden, and app takes meta.
    std::shared_ptr<data::GardenEntity> garden = std::make_shared<data::GardenEntity>();
    std::shared_ptr<MetaContext> meta = std::make_shared<MetaContext>(storage, garden);
    std::shared_ptr<AppContext> app = std::make_shared<AppContext>(meta);
    std::vector<std::string> log;
};

TEST_F(ContextTest, MetaContextStartsWithItsEntitiesNoGoldAndNoRecipes) {
    EXPECT_EQ(app->GetMetaContext(), meta);
    EXPECT_EQ(meta->Storage(), storage);
    EXPECT_EQ(meta->Garden(), garden);
    EXPECT_EQ(meta->Gold().Field(), 0);
    EXPECT_TRUE(meta->Recipes().empty());
    EXPECT_EQ(app->CurrentBush(), nullptr);
    EXPECT_TRUE(app->CacheItems().empty());
}

// One operation, the call that performs it and the full list of log entries it should leave.
struct EventCase {
    std::string operation;
    std::function<void(MetaContext&, AppContext&)> run;
    std::vector<std::string> events;
};

// The cases run one after another on the same contexts, so gold carries over. It starts at 0, the
// recipe of 40 brings it to 40, and the profile then replaces it with 120 instead of adding up to
// 160. Taking gold from a profile or setting it directly raises the gold event only, while a
// recipe also raises the change events. Reordering the cases can change the expected gold.
TEST_F(ContextTest, EachOperationRaisesExactlyItsEventsInOrder) {
    const FakeRecipe recipe(40);
    const FakeProfile profile(120);
    const std::vector<EventCase> cases = {
        {"UpdateRecipes",
         [](MetaContext& m, AppContext&) {
             m.UpdateRecipes({251, 252});
         },
         {"app", "meta"}},
        {"UpdateGoldContext(recipe)",
         [&](MetaContext& m, AppContext&) { m.UpdateGoldContext(recipe); },
         {"gold:40", "app", "meta"}},
        {"UpdateGoldContext(profile)",
         [&](MetaContext& m, AppContext&) { m.UpdateGoldContext(profile); },
         {"gold:120"}},
        {"UpdateStorageContext",
         [](MetaContext& m, AppContext&) { m.UpdateStorageContext(std::make_shared<data::StorageEntity>()); },
         {"app", "meta"}},
        {"Gold set directly", [](MetaContext& m, AppContext&) { m.Gold().SetField(5); }, {"gold:5"}},
        {"UpdateSelectedBush", [](MetaContext&, AppContext& a) { a.UpdateSelectedBush(nullptr); }, {}},
        {"UpdateCache",
         [](MetaContext&, AppContext& a) {
             a.UpdateCache({nullptr, 3});
         },
         {}},
    };
    for (const EventCase& c : cases) {
        // Names the case in a failure message, as all cases fail on the same line.
        SCOPED_TRACE(c.operation);
        // Removes the entries of the previous case, so each list is compared alone.
        log.clear();
        c.run(*meta, *app);
        EXPECT_EQ(log, c.events);
    }
}

TEST_F(ContextTest, GoldFromARecipeIsAddedToTheCurrentGold) {
    // A profile sets the amount and a recipe adds to it: 100, then 100 + 25 = 125.
    meta->UpdateGoldContext(FakeProfile(100));
    meta->UpdateGoldContext(FakeRecipe(25));
    EXPECT_EQ(meta->Gold().Field(), 125);
}

TEST_F(ContextTest, EveryRecipeUpdateReachesTheAppContextOnce) {
    int appChanges = 0;
    app->OnChanged().Add(common::Action<>::From([&] { ++appChanges; }));
    meta->UpdateRecipes({251});
    meta->UpdateRecipes({251, 252});
    EXPECT_EQ(appChanges, 2);
    // The second update replaces the list; appending would have left 251 in it twice.
    EXPECT_EQ(meta->Recipes(), (std::vector<int>{251, 252}));
}

TEST_F(ContextTest, StoredValuesAreReadableFromTheHandlers) {
    std::vector<int> seen;
    // Reads during the event, so the new value must be stored before the event is raised; raising
    // first would leave seen empty.
    app->OnChanged().Add(common::Action<>::From([&] { seen = meta->Recipes(); }));
    meta->UpdateRecipes({253});
    EXPECT_EQ(seen, (std::vector<int>{253}));
}

TEST_F(ContextTest, SelectedBushAndCacheAreStored) {
    auto selected = std::make_shared<data::BushMetaData>(0, nullptr, 2, common::DateTime());
    app->UpdateSelectedBush(selected);
    EXPECT_EQ(app->CurrentBush(), selected);

    // A garden entity serves as the key here; only its identity is compared.
    auto bush = std::make_shared<data::GardenEntity>();
    app->UpdateCache({bush, 2});
    // A null key is accepted and adds a second entry instead of replacing the first.
    app->UpdateCache({nullptr, 5});
    ASSERT_EQ(app->CacheItems().size(), 2u);
    EXPECT_EQ(app->CacheItems()[0].Key(), bush);
    EXPECT_EQ(app->CacheItems()[1].Value(), 5);
}

TEST(AppContextLifetimeTest, MetaChangesAfterTheAppContextIsGoneAreSafe) {
    auto meta = std::make_shared<MetaContext>(nullptr, nullptr);
    auto app = std::make_shared<AppContext>(meta);
    // The meta context lives on with whatever subscription the app context made, so the next
    // update must not reach the destroyed object.
    app.reset();
    EXPECT_NO_THROW(meta->UpdateRecipes({1}));
}

TEST(AppContextLifetimeTest, MissingMetaContextIsRejected) {
    EXPECT_THROW(AppContext(nullptr), std::invalid_argument);
}

// Carries no data; the level context test needs only an object it can add, set and remove.
class FakeContextData : public IContextData {
public:
    std::shared_ptr<void> TryGetDataErased(std::type_index) override { return nullptr; }
};

TEST(LevelContextTest, NotifierChangesNeverRaiseTheLevelContextsOwnEvent) {
    LevelContext level;
    int changes = 0;
    // Listens to the level context itself, not to its berries or bush, whose own events may still
    // be raised.
    level.OnChanged().Add(common::Action<>::From([&] { ++changes; }));
    EXPECT_EQ(level.ActiveBerries().Count(), 0);
    EXPECT_EQ(level.Bush().Field(), nullptr);

    auto berry = std::make_shared<FakeContextData>();
    level.ActiveBerries().Add(berry);
    level.Bush().SetField(std::make_shared<FakeContextData>());
    level.ActiveBerries().Remove(berry);

    // An add, a set and a remove have happened, and none of them was passed on.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(level.ActiveBerries().Count(), 0);
}

} // namespace
} // namespace ov::businesslogic
