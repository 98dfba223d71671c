/*
 * Checks how the model of a berry keeps its current state and reports updates. A new model has a
 * berry but no state; an update stores a non-null state and then passes on to the listener exactly
 * what it was given.
 */
#include "adapter/berry/BerryModel.h"
#include "adapter/berry/BerryModelFactory.h"

#include "adapter/fakes/FakeBerryContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ov::adapter {
namespace {

using fakes::FakeStateChain;

TEST(BerryModelTest, FactoryBuildsAStatelessModelOnTheBerry) {
    const auto chain = FakeStateChain::Make();
    const auto model = BerryModelFactory(nullptr).Create(chain.berry);
    EXPECT_EQ(model->DependentEntity(), chain.berry);
    EXPECT_EQ(model->State(), nullptr);
}

// A null update marks the end of the chain: the listener sees ripe and then null, while State()
// answers ripe both times.
TEST(BerryModelTest, NullStateKeepsTheLastStateButIsStillReported) {
    const auto chain = FakeStateChain::Make();
    BerryModel model(chain.berry);
    std::vector<std::shared_ptr<data::IBerryStateEntity>> reported;
    model.SetOnUpdateState(common::Action<std::shared_ptr<data::IBerryStateEntity>>::From(
        [&](std::shared_ptr<data::IBerryStateEntity> state) {
            // The model has already stored the new state when it reports it.
            EXPECT_EQ(model.State(), state != nullptr ? state : chain.ripe);
            reported.push_back(state);
        }));

    model.UpdateState(chain.ripe, {});
    model.UpdateState(nullptr, {});

    EXPECT_EQ(model.State(), chain.ripe);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0], chain.ripe);
    EXPECT_EQ(reported[1], nullptr);
}

// Setting a listener is optional, so an update has to work before one is attached.
TEST(BerryModelTest, UpdatingWithoutAListenerOnlyStoresTheState) {
    const auto chain = FakeStateChain::Make();
    BerryModel model(chain.berry);
    model.UpdateState(chain.flower, {1.0f});
    EXPECT_EQ(model.State(), chain.flower);
}

} // namespace
} // namespace ov::adapter
