/*
 * Checks the conversion between live game data and the flat records of the save, in both
 * directions. Live objects are reduced to identities, amounts, positions and ticks. On the way
 * back each identity is looked up in the game settings, and one the settings lack gives a null
 * element in its place. The settings reach the service through the locator, so they must be
 * registered before the service is constructed.
 */
#include "businesslogic/save/SerializeService.h"

#include "SaveTestSupport.h"
#include "data/entity/IIngredientData.h"
#include "data/entity/impl/BushMetaData.h"
#include "data/structure/OVPair.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace ov::businesslogic {
namespace {

using namespace ov::businesslogic::testing;
using IngredientPair = data::OVPair<std::shared_ptr<data::IIngredientEntity>, int>;

class IngredientAmount : public data::IIngredientData {
public:
    IngredientAmount(std::shared_ptr<data::IIngredientEntity> ingredient, int amount)
        : _ingredient(std::move(ingredient)), _amount(amount) {}
    std::shared_ptr<data::IIngredientEntity> Ingredient() const override { return _ingredient; }
    int Amount() const override { return _amount; }

private:
    std::shared_ptr<data::IIngredientEntity> _ingredient;
    int _amount;
};

class SerializeServiceTest : public ::testing::Test {
protected:
    // The member initialisers below have already run here, so both pointers are set. Registering
    // in the constructor puts the factory in place before a test body makes its service.
    SerializeServiceTest() { locator->Add<data::IGameSettingsFactory>(settings); }

    // The first list holds the known ingredients, the second the known bushes. The identities 999,
    // 998 and 777 used further down are in neither, which makes them the unknown ones.
    std::shared_ptr<FakeGameSettingsFactory> settings =
        std::make_shared<FakeGameSettingsFactory>(std::vector<int>{201, 2010}, std::vector<int>{101, 1030});
    std::shared_ptr<common::SimpleLocator> locator = std::make_shared<common::SimpleLocator>();
};

TEST_F(SerializeServiceTest, LiveDataBecomesRecords) {
    SerializeService service(locator);
    const auto blueberry = settings->Ingredients().At(201);
    const auto bush = settings->Bushes().At(1030);
    // The fields are entity identity, bush, position and restoring time. 3'000'000'000 ticks do
    // not fit a signed 32-bit int, so a narrowing on the way would show. Position -1 has to pass
    // through unchanged, and a default DateTime is written as 0 ticks.
    const std::vector<std::shared_ptr<data::IBushMetaData>> garden = {
        std::make_shared<data::BushMetaData>(0, bush, 4, common::DateTime(3'000'000'000LL)),
        std::make_shared<data::BushMetaData>(1, bush, -1, common::DateTime())};

    EXPECT_EQ(service.SerializeList<data::SerializableBushMetaData>(garden),
              (std::vector<data::SerializableBushMetaData>{{0, 1030, 4, 3'000'000'000LL}, {1, 1030, -1, 0}}));
    const std::vector<std::shared_ptr<data::IIngredientData>> amounts = {
        std::make_shared<IngredientAmount>(blueberry, 7)};
    EXPECT_EQ(service.SerializeList<data::SerializableIngredientData>(amounts),
              (std::vector<data::SerializableIngredientData>{{201, 7}}));

    // 2010 is added before 201, so the expected list shows that the order of the map is kept and
    // not sorted by identity. The amount 0 is written too, not left out.
    data::OrderedMap<std::shared_ptr<data::IIngredientEntity>, int> storage;
    storage.Add(settings->Ingredients().At(2010), 3);
    storage.Add(blueberry, 0);
    EXPECT_EQ(service.SerializeList(storage),
              (std::vector<data::SerializableIngredientData>{{2010, 3}, {201, 0}}));
    EXPECT_TRUE(
        service.SerializeList(data::OrderedMap<std::shared_ptr<data::IIngredientEntity>, int>()).empty());
}

TEST_F(SerializeServiceTest, RecordOfTheWrongKindIsAnInvalidCast) {
    SerializeService service(locator);
    const std::vector<std::shared_ptr<data::IIngredientData>> amounts = {
        std::make_shared<IngredientAmount>(settings->Ingredients().At(201), 1)};
    // Ingredient data is asked for as bush records; the mismatch has to surface as an exception
    // and not as an empty or partial list.
    EXPECT_THROW(service.SerializeList<data::SerializableBushMetaData>(amounts), std::bad_cast);
    EXPECT_THROW(service.SerializeItem(std::make_shared<IngredientPair>(nullptr, 1)), std::bad_cast);
}

TEST_F(SerializeServiceTest, RecordsBecomeLiveDataAndUnknownIdentitiesStayAsNullElements) {
    SerializeService service(locator);
    // The unknown 999 stands between two known identities: its null must hold index 1, so that
    // 2010 stays at index 2 instead of moving up.
    const std::vector<data::SerializableIngredientData> ingredients = {{201, 5}, {999, 2}, {2010, 1}};
    const auto pairs = service.DeserializeList<IngredientPair>(ingredients);
    ASSERT_EQ(pairs.size(), 3u);
    ASSERT_NE(pairs[0], nullptr);
    EXPECT_EQ(pairs[0]->Key(), settings->Ingredients().At(201));
    EXPECT_EQ(pairs[0]->Value(), 5);
    EXPECT_EQ(pairs[1], nullptr);
    ASSERT_NE(pairs[2], nullptr);
    EXPECT_EQ(pairs[2]->Key(), settings->Ingredients().At(2010));

    // An unknown bush makes the whole element null, although position 2 and ticks 5 of that record
    // are usable. The ticks of the second record again exceed 32 bits.
    const std::vector<data::SerializableBushMetaData> bushes = {{3, 777, 2, 5},
                                                                {4, 101, 1, 1'234'567'890'123LL}};
    const auto garden = service.DeserializeList<data::IBushMetaData>(bushes);
    ASSERT_EQ(garden.size(), 2u);
    EXPECT_EQ(garden[0], nullptr);
    ASSERT_NE(garden[1], nullptr);
    EXPECT_EQ(garden[1]->EntityID(), 4);
    EXPECT_EQ(garden[1]->BushEntity(), settings->Bushes().At(101));
    EXPECT_EQ(garden[1]->Position(), 1);
    EXPECT_EQ(garden[1]->RestoringTime().Ticks(), 1'234'567'890'123LL);
}

TEST_F(SerializeServiceTest, UnknownRecordsAreListedInOrder) {
    SerializeService service(locator);
    // The records come back whole, amounts included, and in input order: 999 before 998. With them
    // a caller can keep what DeserializeList turns into null.
    EXPECT_EQ(service.UnknownIngredients({{201, 5}, {999, 2}, {2010, 1}, {998, 4}}),
              (std::vector<data::SerializableIngredientData>{{999, 2}, {998, 4}}));
    EXPECT_EQ(service.UnknownBushes({{0, 101, 0, 0}, {1, 777, 3, 9}}),
              (std::vector<data::SerializableBushMetaData>{{1, 777, 3, 9}}));
}

TEST_F(SerializeServiceTest, UnsupportedRecordKindIsRejected) {
    // Derives straight from the record base, so it is accepted as an argument but matches neither
    // the ingredient nor the bush record.
    struct OtherRecord : data::ISerializable {};
    SerializeService service(locator);
    EXPECT_THROW(service.DeserializeItem(OtherRecord()), std::invalid_argument);
}

TEST(SerializeServiceLookupTest, ConstructionNeedsTheGameSettingsFactory) {
    // An empty locator is enough to show that the factory is demanded in the constructor and not
    // at the first conversion.
    EXPECT_THROW(SerializeService(std::make_shared<common::SimpleLocator>()), std::invalid_argument);
}

} // namespace
} // namespace ov::businesslogic
