/*
 * Tests a pool of positions that are found by probing candidates around a parent. Recalculate in
 * the fixture gives the factory a candidate function and a validator; the validator logs each
 * probe in calls and decides by the list in accepted. The accepted answers form the free list,
 * from which GetPosition draws at random and to which ReleasePosition appends. Because draws are
 * random, tests sort the results, count them or compare sets, and rely on order only in
 * ValidPositions.
 */
#include "businesslogic/positioning/ParentalPositioningFactory.h"
#include "businesslogic/positioning/PositioningFakes.h"
#include "data/structure/OVVector3.h"
#include "util/random/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace ov::businesslogic {
namespace {

using data::OVVector3;

// Orders by x, then y, then z, a strict order as std::sort requires. It serves to compare
// positions drawn in random order.
bool Less(const OVVector3& a, const OVVector3& b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

struct Call {
    OVVector3 point;
    bool isLocal;
};

// Candidate i goes out along +x by i; the validator accepts the candidates listed in `accepted`, answering
// with a position and a normal of its own.
class ParentalPositioningFactoryTest : public ::testing::Test {
protected:
    // The y of 10 differs from every probed point, so a factory that stored the candidate instead
    // of the validator's answer would fail.
    static OVVector3 Found(int i) { return {static_cast<float>(i), 10.0f, 0.0f}; }
    // Adding 1 gives candidate 0 the nonzero normal (0, 0, 1), which cannot be confused with
    // having no direction.
    static OVVector3 Normal(int i) { return {0.0f, 0.0f, static_cast<float>(i + 1)}; }

    // The validator reads accepted while the factory recalculates, so the list has to be set
    // first. The calls log is not cleared and grows over repeated recalculations.
    void Recalculate(ParentalPositioningFactory& factory, std::vector<int> acceptedCandidates) {
        accepted = std::move(acceptedCandidates);
        factory.RecalculateInitialPositions(
            parent,
            [](int i, int) {
                return OVVector3{static_cast<float>(i), 0.0f, 0.0f};
            },
            [this](const OVVector3& point, const IParentTransform& probed, bool isLocal,
                   OVVector3& direction) {
                // Compares addresses: the validator must receive the caller's own parent object
                // and not a copy.
                EXPECT_EQ(&probed, &parent);
                // The analyzer loses the captured fixture after gtest's comparison and takes it for null.
                calls.push_back(Call{point, isLocal}); // NOLINT(clang-analyzer-core.CallAndMessage)
                // Reverses the step from candidate to probed point. With centre x 1 and radius 2,
                // a point at x 5 gives (5 - 1) / 2 = 2; rounding absorbs float error.
                const int i = static_cast<int>(std::lround((point.x - parent.center.x) / parent.radius));
                if (std::find(accepted.begin(), accepted.end(), i) == accepted.end()) {
                    // A rejected candidate still writes a normal, here (0, 0, 100), so that a
                    // factory that kept it would be noticed. The ZERO result is what signals the
                    // rejection.
                    direction = Normal(99);
                    return ParentalPositioningFactory::ZERO;
                }
                direction = Normal(i);
                return Found(i);
            });
    }

    std::vector<OVVector3> DrainAll(ParentalPositioningFactory& factory) {
        std::vector<OVVector3> out;
        // Ends at the first empty answer, so the pool is used up afterwards.
        while (const auto position = factory.GetPosition()) {
            out.push_back(*position);
        }
        return out;
    }

    // A fixed seed makes the random draws repeat from run to run.
    void SetUp() override { util::Random::Seed(7); }

    fakes::positioning::FakeParent parent;
    std::vector<int> accepted;
    std::vector<Call> calls;
};

TEST_F(ParentalPositioningFactoryTest, NothingIsHandedOutBeforeTheRecalculation) {
    ParentalPositioningFactory factory(8);
    // The constructor argument sets how many candidates will be probed; it creates no positions.
    EXPECT_FALSE(factory.IsAnyPositionAvailable());
    EXPECT_EQ(factory.GetPosition(), std::nullopt);
    EXPECT_TRUE(factory.ValidPositions().empty());
}

TEST_F(ParentalPositioningFactoryTest, CandidatesAreProbedOnTheEnclosingSphereInSpiralOrder) {
    ParentalPositioningFactory factory(4);
    Recalculate(factory, {0, 2, 3});
    ASSERT_EQ(calls.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Candidate 3, for example, is expected at x = 1 + 3 * 2 = 7 with y and z of the centre.
        // The factory scales the unit offset by the radius and adds the centre.
        const OVVector3 expected{parent.center.x + static_cast<float>(i) * parent.radius, parent.center.y,
                                 parent.center.z};
        EXPECT_EQ(calls[static_cast<std::size_t>(i)].point, expected) << i;
        EXPECT_TRUE(calls[static_cast<std::size_t>(i)].isLocal);
    }
    // Rejected candidates are dropped; the rest keep their order.
    EXPECT_EQ(factory.ValidPositions(), (std::vector<OVVector3>{Found(0), Found(2), Found(3)}));
}

TEST_F(ParentalPositioningFactoryTest, DirectionIsTheNormalFoundAtThePosition) {
    ParentalPositioningFactory factory(4);
    Recalculate(factory, {1, 3});
    EXPECT_EQ(factory.GetDirection(Found(1)), Normal(1));
    EXPECT_EQ(factory.GetDirection(Found(3)), Normal(3));
    // A rejected candidate's direction is not kept, and unknown positions have none.
    EXPECT_EQ(factory.GetDirection(Found(2)), ParentalPositioningFactory::ZERO);
    // This point was never a candidate's result.
    EXPECT_EQ(factory.GetDirection(OVVector3{5.0f, 5.0f, 5.0f}), ParentalPositioningFactory::ZERO);
}

TEST_F(ParentalPositioningFactoryTest, EveryPositionIsHandedOutOnceUntilNoneIsLeft) {
    ParentalPositioningFactory factory(6);
    Recalculate(factory, {0, 1, 2, 3, 4, 5});
    std::vector<OVVector3> handedOut = DrainAll(factory);
    EXPECT_FALSE(factory.IsAnyPositionAvailable());
    EXPECT_EQ(factory.GetPosition(), std::nullopt);
    std::sort(handedOut.begin(), handedOut.end(), Less);
    // Already in the order of Less, since x rises with the candidate number.
    std::vector<OVVector3> all = {Found(0), Found(1), Found(2), Found(3), Found(4), Found(5)};
    EXPECT_EQ(handedOut, all);
}

TEST_F(ParentalPositioningFactoryTest, ReleasedPositionGoesToTheEndOfTheFreeListAndIsReused) {
    ParentalPositioningFactory factory(3);
    Recalculate(factory, {0, 1, 2});
    const OVVector3 taken = *factory.GetPosition();
    // Which position was drawn is random, so the test checks that this one left the free list
    // instead of naming it.
    EXPECT_EQ(std::count(factory.ValidPositions().begin(), factory.ValidPositions().end(), taken), 0);
    factory.ReleasePosition(taken);
    ASSERT_EQ(factory.ValidPositions().size(), 3u);
    EXPECT_EQ(factory.ValidPositions().back(), taken);
    const std::vector<OVVector3> again = DrainAll(factory);
    // One occurrence shows that the released position is reused and was not stored twice.
    EXPECT_EQ(std::count(again.begin(), again.end(), taken), 1);
}

TEST_F(ParentalPositioningFactoryTest, ReleasingWhatIsNotInUseChangesNothing) {
    ParentalPositioningFactory factory(3);
    Recalculate(factory, {0, 1, 2});
    const OVVector3 taken = *factory.GetPosition();
    factory.ReleasePosition(taken);
    const std::vector<OVVector3> before = factory.ValidPositions();
    // Tries a position already given back, no position, an unknown point, and Found(1), which is
    // free at this point whether or not it was the one drawn.
    for (const std::optional<OVVector3>& position :
         std::vector<std::optional<OVVector3>>{taken, std::nullopt, OVVector3{4.0f, 4.0f, 4.0f}, Found(1)}) {
        factory.ReleasePosition(position);
    }
    EXPECT_EQ(factory.ValidPositions(), before);
}

TEST_F(ParentalPositioningFactoryTest, RecalculationForgetsPositionsHandedOutBefore) {
    ParentalPositioningFactory factory(4);
    Recalculate(factory, {0, 1});
    // This is Found(0) or Found(1), and neither belongs to the second pool. Releasing it later
    // must not bring it in.
    const OVVector3 old = *factory.GetPosition();
    Recalculate(factory, {2, 3});
    EXPECT_EQ(factory.ValidPositions(), (std::vector<OVVector3>{Found(2), Found(3)}));
    factory.ReleasePosition(old);
    EXPECT_EQ(factory.ValidPositions(), (std::vector<OVVector3>{Found(2), Found(3)}));
    // Directions of the first calculation are dropped together with its positions.
    EXPECT_EQ(factory.GetDirection(Found(0)), ParentalPositioningFactory::ZERO);
}

TEST_F(ParentalPositioningFactoryTest, TwoCandidatesMeetingTheSamePointGiveOnePosition) {
    ParentalPositioningFactory factory(3);
    factory.RecalculateInitialPositions(
        parent,
        [](int i, int) {
            return OVVector3{static_cast<float>(i), 0.0f, 0.0f};
        },
        [](const OVVector3&, const IParentTransform&, bool, OVVector3& direction) {
            direction = OVVector3{0.0f, 1.0f, 0.0f};
            // All three candidates end at this point. A pool that kept duplicates would hand the
            // same place out three times.
            return OVVector3{0.5f, 0.5f, 0.5f};
        });
    EXPECT_EQ(factory.ValidPositions().size(), 1u);
    EXPECT_TRUE(factory.GetPosition().has_value());
    EXPECT_EQ(factory.GetPosition(), std::nullopt);
}

TEST_F(ParentalPositioningFactoryTest, BushThatBlocksEveryRayYieldsAnEmptyPool) {
    ParentalPositioningFactory factory(5);
    Recalculate(factory, {});
    // A rejection does not end the search; all five candidates are probed.
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_FALSE(factory.IsAnyPositionAvailable());
    EXPECT_EQ(factory.GetPosition(), std::nullopt);
}

TEST_F(ParentalPositioningFactoryTest, EachFreePositionCanComeFirst) {
    std::set<float> firsts;
    // The seed is set once before the loop, so the trials move on through one random sequence.
    // Seeding inside the loop would repeat the first draw 200 times.
    for (int trial = 0; trial < 200; ++trial) {
        ParentalPositioningFactory factory(4);
        Recalculate(factory, {0, 1, 2, 3});
        // Found(i) has x equal to i, so x alone names the candidate.
        firsts.insert(factory.GetPosition()->x);
    }
    EXPECT_EQ(firsts, (std::set<float>{0.0f, 1.0f, 2.0f, 3.0f}));
}

} // namespace
} // namespace ov::businesslogic
