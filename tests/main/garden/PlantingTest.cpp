/*
 * Checks where a bought bush is planted and what happens when the garden is full. The bush factory
 * asks the positioning for a free slot and makes the bush's data, and the garden service adds it
 * to the shared garden. The positioning has to be told of the occupied slots after the saved
 * garden is loaded and before the first purchase.
 */
#include "businesslogic/context/AppContext.h"
#include "businesslogic/context/MetaContext.h"
#include "businesslogic/positioning/MetaPositioningFactory.h"
#include "businesslogic/service/GardenService.h"
#include "data/entity/impl/BushMetaData.h"
#include "data/entity/impl/GardenEntity.h"
#include "data/entity/impl/StorageEntity.h"
#include "data/locator/ComplexLocator.h"
#include "data/locator/SimpleLocator.h"
#include "main/content/BushFactory.h"
#include "main/content/BushSmallSO.h"

#include <gtest/gtest.h>

namespace ov::main::test {
namespace {

// Three slots; the saved bush stands on the middle one, as the garden's first visit finds it.
class PlantingTest : public ::testing::Test {
protected:
    PlantingTest() {
        // The context is registered first, so it can already be found when the garden service is
        // built over the same locator.
        app->Add<businesslogic::IAppContext>(appContext);
        gardenService = std::make_shared<businesslogic::GardenService>(app);
        app->Add<businesslogic::IGardenService>(gardenService);
        data::OrderedMap<int, data::OVVector3> slots;
        for (int i = 0; i < 3; ++i) {
            slots.Add(i, data::OVVector3{static_cast<float>(i), 0.0f, 0.0f});
        }
        positioning = std::make_shared<businesslogic::MetaPositioningFactory>(slots);
        scene->Add<businesslogic::IMetaPositioningFactory>(positioning);
        gardenService->UpdateGarden(
            data::GardenEntity({std::make_shared<data::BushMetaData>(0, bush, 1, common::DateTime())}));
        // This must follow UpdateGarden, because the positions are read from the garden just
        // filled. Without it, slot 1 would still count as free.
        positioning->UpdateValidPositions(gardenService->GetBushPositions());
    }

    // What buying a bush does: the factory picks the slot, the service plants it.
    bool Buy() { return gardenService->AddNewBush(factory.CreateMetaData(bush)); }

    // Members are initialised in the order they are declared: the context and the factory need the
    // garden, and the factory also needs the scene locator, which in turn needs the app locator.
    std::shared_ptr<data::GardenEntity> garden = std::make_shared<data::GardenEntity>();
    std::shared_ptr<businesslogic::AppContext> appContext = std::make_shared<businesslogic::AppContext>(
        std::make_shared<businesslogic::MetaContext>(std::make_shared<data::StorageEntity>(), garden));
    std::shared_ptr<data::SimpleLocator> app = std::make_shared<data::SimpleLocator>();
    std::shared_ptr<businesslogic::GardenService> gardenService;
    std::shared_ptr<data::ComplexLocator> scene =
        std::make_shared<data::ComplexLocator>(std::vector<std::shared_ptr<common::ILocator>>{app});
    std::shared_ptr<businesslogic::MetaPositioningFactory> positioning;
    std::shared_ptr<BushSmallSO> bush = std::make_shared<BushSmallSO>("Bush");
    BushFactory factory{scene, garden};
};

TEST_F(PlantingTest, ABoughtBushTakesTheFirstFreeSlotAndAFullGardenRefusesTheNext) {
    ASSERT_TRUE(Buy());
    ASSERT_TRUE(Buy());
    // Positions are listed in planting order. With 1 taken, the first purchase gets 0 and the
    // second gets 2.
    EXPECT_EQ(gardenService->GetBushPositions(), (std::vector<int>{1, 0, 2})) << "slot 1 was taken already";
    EXPECT_EQ(factory.CreateMetaData(bush), nullptr) << "no slot left";
    EXPECT_FALSE(Buy());
    EXPECT_EQ(garden->BushesMetaData().Count(), 3u);
}

TEST_F(PlantingTest, ABoughtBushStartsFullUnderTheNextIdentity) {
    ASSERT_TRUE(Buy());
    // The saved bush has identity 0, so the bought one is found under 1.
    const auto& planted = garden->BushesMetaData().At(1);
    EXPECT_EQ(planted->RestoringTime(), common::DateTime::MinValue());
    EXPECT_EQ(planted->BushEntity(), bush);
}

} // namespace
} // namespace ov::main::test
