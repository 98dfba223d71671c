/*
 * Tests a pool of game objects kept under integer keys. Filling a pool makes inactive copies
 * through a supplied copier, Spawn takes out the oldest kept object, and Release puts one at the
 * back. A key without a pool keeps nothing, and an empty pool gives null.
 */
#include "main/level/view/LevelViewFixture.h"

#include "main/level/factory/PoolService.h"

namespace ov::main::test {
namespace {

class PoolServiceTest : public LevelViewFixture {
protected:
    // The copier numbers its copies from 1, so names such as "BerryCopy1" reveal the order of
    // creation.
    PoolService pool{[this](engine::GameObject& item) -> engine::GameObject& {
        return engine.CreateObject(item.Name() + "Copy" + std::to_string(++copies));
    }};
    int copies = 0;
};

TEST_F(PoolServiceTest, APoolHandsOutItsInactiveCopiesOldestFirstThenReleasedOnes) {
    engine::GameObject& parent = engine.CreateObject("Parent");
    engine::GameObject& item = engine.CreateObject("Berry", &parent.transform());
    item.transform().SetPosition({1.0f, 2.0f, 3.0f});
    pool.CreatePool(7, item, 2);
    auto first = pool.Spawn(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "BerryCopy1");
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->transform().Parent(), &parent.transform());
    EXPECT_EQ(first->transform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    // The queue now holds copy 2 and then the original item, so two more spawns empty it.
    pool.Release(7, item);
    EXPECT_EQ(pool.Spawn(7)->Name(), "BerryCopy2");
    EXPECT_EQ(pool.Spawn(7).get(), &item);
    EXPECT_EQ(pool.Spawn(7), nullptr);
}

TEST_F(PoolServiceTest, WithoutAPoolNothingIsKeptOrHandedOut) {
    engine::GameObject& item = engine.CreateObject("Effect");
    pool.Release(3, item);
    EXPECT_EQ(pool.Spawn(3), nullptr);
}

TEST_F(PoolServiceTest, AnObjectDestroyedWhileKeptIsSkipped) {
    engine::GameObject& item = engine.CreateObject("Berry");
    pool.CreatePool(1, item, 2);
    auto doomed = pool.Spawn(1);
    // Copy 1 waits behind copy 2 when it is destroyed, so the second spawn below must pass over it
    // and give null.
    pool.Release(1, *doomed);
    engine.Destroy(*doomed);
    RunFrames(1);
    EXPECT_EQ(pool.Spawn(1)->Name(), "BerryCopy2");
    EXPECT_EQ(pool.Spawn(1), nullptr);
}

TEST_F(PoolServiceTest, FillingAPoolNeedsACopier) {
    PoolService plain;
    engine::GameObject& item = engine.CreateObject("Berry");
    EXPECT_THROW(plain.CreatePool(1, item, 1), std::logic_error);
}

} // namespace
} // namespace ov::main::test
