/*
 * Tests how the factory builds the data of a newly planted bush from two services found through a
 * locator: one hands out a free slot, the other the next identity. Both are fakes with known
 * answers, so each value in the result can be traced to its source. The factory only creates the
 * data; adding it to the garden is left to the caller, so the garden's count must stay as it was.
 */
#include "main/content/BushFactory.h"
#include "businesslogic/positioning/IMetaPositioningFactory.h"
#include "businesslogic/service/IGardenService.h"
#include "common/event/Event.h"
#include "data/entity/impl/BushMetaData.h"
#include "data/entity/impl/GardenEntity.h"
#include "data/locator/SimpleLocator.h"
#include "main/content/BushSmallSO.h"

#include <gtest/gtest.h>

namespace ov::main::test {
namespace {

// Slots 7 and 8, handed out in that order.
class FakeSlots : public businesslogic::IMetaPositioningFactory {
public:
    const std::vector<data::OVVector3>& ValidPositions() const override { return free; }
    // Takes the slot out of the list, so none is handed out twice, and gives nullopt once the list
    // is empty. Released slots do not come back in this fake.
    std::optional<data::OVVector3> GetPosition() override {
        if (free.empty()) {
            return std::nullopt;
        }
        const data::OVVector3 position = free.front();
        free.erase(free.begin());
        return position;
    }
    bool IsAnyPositionAvailable() const override { return !free.empty(); }
    void ReleasePosition(std::optional<data::OVVector3>) override {}
    data::OVVector3 GetDirection(const data::OVVector3&) const override { return {}; }
    void UpdateValidPositions(const std::vector<int>&) override {}
    // Tells the two slots apart by x: 1 is slot 7, and any other value is slot 8. The exact
    // comparison holds because positions are copied from the list unchanged.
    int GetIDByPosition(const data::OVVector3& position) const override { return position.x == 1.0f ? 7 : 8; }
    data::OVVector3 GetPositionByID(int) const override { return {}; }
    void ReturnPosition(int) override {}

    std::vector<data::OVVector3> free = {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}};
};

// Stands for the garden service's numbering, which also counts kept bushes the content lacks.
class FakeGarden : public businesslogic::IGardenService {
public:
    common::IEvent<>& OnUpdateGarden() override { return updated; }
    bool UpdateGarden(const data::IGardenEntity&) override { return false; }
    common::IEvent<std::shared_ptr<data::IBushMetaData>>& OnAddNewBush() override { return added; }
    bool AddNewBush(const std::shared_ptr<data::IBushMetaData>&) override { return false; }
    std::vector<int> GetBushPositions() const override { return {}; }
    void KeepUnknownBushes(std::vector<data::SerializableBushMetaData>) override {}
    // Reading the number does not advance it, so repeated calls give the same identity until a
    // test changes nextID.
    int NextBushEntityID() const override { return nextID; }
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}

    common::Event<> updated;
    common::Event<std::shared_ptr<data::IBushMetaData>> added;
    int nextID = 5;
};

class BushFactoryTest : public ::testing::Test {
protected:
    // Registered under the interface types, because a lookup asks for the interface and not for
    // the fake.
    BushFactoryTest() {
        locator->Add<businesslogic::IMetaPositioningFactory>(slots);
        locator->Add<businesslogic::IGardenService>(gardenService);
    }

    std::shared_ptr<FakeGarden> gardenService = std::make_shared<FakeGarden>();

    std::shared_ptr<FakeSlots> slots = std::make_shared<FakeSlots>();
    std::shared_ptr<data::SimpleLocator> locator = std::make_shared<data::SimpleLocator>();
    std::shared_ptr<data::GardenEntity> garden = std::make_shared<data::GardenEntity>();
    std::shared_ptr<BushSmallSO> bush = std::make_shared<BushSmallSO>("Bush");
};

TEST_F(BushFactoryTest, NewBushTakesTheGardenServicesNextIdentityAndStartsFull) {
    // Three bushes with identities 0 to 2 make both the count and the highest identity plus one
    // equal 3, so the expected 5 can only come from the garden service. Their time of 99 also
    // differs from the MinValue expected for the new bush.
    for (int i = 0; i < 3; ++i) {
        garden->BushesMetaData().Add(i,
                                     std::make_shared<data::BushMetaData>(i, bush, i, common::DateTime(99)));
    }
    BushFactory factory(locator, garden);
    const auto planted = factory.CreateMetaData(bush);
    ASSERT_NE(planted, nullptr);
    EXPECT_EQ(planted->EntityID(), 5) << "not the garden's count: kept bushes hold identities too";
    EXPECT_EQ(planted->BushEntity(), bush);
    EXPECT_EQ(planted->Position(), 7);
    EXPECT_EQ(planted->RestoringTime(), common::DateTime::MinValue());
    EXPECT_EQ(garden->BushesMetaData().Count(), 3u) << "the caller adds it";
}

TEST_F(BushFactoryTest, FullGardenGivesNothingAndChangesNothing) {
    // Only the slots run out; the garden service would still give an identity, so the null result
    // comes from the missing position.
    slots->free.clear();
    BushFactory factory(locator, garden);
    EXPECT_EQ(factory.CreateMetaData(bush), nullptr);
    EXPECT_EQ(garden->BushesMetaData().Count(), 0u);
}

} // namespace
} // namespace ov::main::test
