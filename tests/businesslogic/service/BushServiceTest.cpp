/*
 * Checks the regrowth arithmetic of the bush service against a clock that stands still. A bush
 * stores the moment at which it will be full, so the tests place that moment some seconds away
 * from the clock's now, call the service, and compare the berry count or the moved moment. The
 * last test instead reads the garden through the contexts and looks at its order.
 */
#include "businesslogic/service/BushService.h"

#include "ServiceFakes.h"
#include "data/entity/impl/BushMetaData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ov::businesslogic {
namespace {

using test::FakeBush;

// P = 10 s per berry, L = 5 berries a level, N = 20 on a full bush: V = 50 s, T = 200 s.
class BushServiceTest : public ::testing::Test {
protected:
    // Negative seconds put the moment in the past: the bush has then been full for that long.
    std::shared_ptr<data::BushMetaData> BushFullIn(double seconds) const {
        return std::make_shared<data::BushMetaData>(0, bushAsset, 0,
                                                    app.clock->now + common::TimeSpan::FromSeconds(seconds));
    }

    test::AppFixture app;
    std::shared_ptr<FakeBush> bushAsset = std::make_shared<FakeBush>(101, 10.0f, 5, 20, 3);
    // Must stay below app, because members are initialised in order of declaration and this one
    // needs the locator that app builds.
    BushService service{app.locator};
};

TEST_F(BushServiceTest, DerivedTimesComeFromTheBushAsset) {
    const auto bush = BushFullIn(0);
    // At 10 s a berry, the 5 berries of a level take 50 s, the 20 of the full bush 200 s, and the
    // 3 asked for 30 s.
    EXPECT_FLOAT_EQ(service.GetValidRestoringTimeToPlayLevel(*bush), 50.0f);
    EXPECT_FLOAT_EQ(service.GetTotalRestoringTime(*bush), 200.0f);
    EXPECT_FLOAT_EQ(service.GetRestoringForBerriesNumber(*bush, 3), 30.0f);
}

// storedRemaining places the full moment relative to now, while timePeriod goes straight into the
// call. The expected count is 20 less the berries still growing, rounded up: 55 s at 10 s a berry
// are 5.5, so 6 are missing and 14 are left.
struct BerriesCase {
    double storedRemaining;
    double timePeriod;
    int berriesLeft;
};

// Readable parameter in test names and failure messages.
void PrintTo(const BerriesCase& c, std::ostream* os) {
    *os << "storedRemaining=" << c.storedRemaining << " timePeriod=" << c.timePeriod
        << " berriesLeft=" << c.berriesLeft;
}

class BushBerriesLeftTest : public BushServiceTest, public ::testing::WithParamInterface<BerriesCase> {};

TEST_P(BushBerriesLeftTest, CountsOnlyFullyRegrownBerries) {
    const auto bush = BushFullIn(GetParam().storedRemaining);
    EXPECT_EQ(service.GetBerryCountLeft(*bush, GetParam().timePeriod), GetParam().berriesLeft);
}

// The cases sit on the edges of the rounding: 5 s and 10 s both cost one berry, 95 s cost ten. The
// result stays within 0 and 20 for moments long past or far ahead. A NaN period is not greater
// than zero, so it falls back to the stored moment as -1 does.
INSTANTIATE_TEST_SUITE_P(
    Remaining, BushBerriesLeftTest,
    ::testing::Values(BerriesCase{-30.0, 0.0, 20}, // full since half a minute
                      BerriesCase{0.0, 0.0, 20},
                      BerriesCase{5.0, 0.0, 19}, // a berry half regrown does not count
                      BerriesCase{10.0, 0.0, 19}, BerriesCase{55.0, 0.0, 14}, BerriesCase{200.0, 0.0, 0},
                      BerriesCase{5000.0, 0.0, 0}, // clamped to the whole bush
                      BerriesCase{0.0, 95.0, 10},  // a positive period stands for the remaining time
                      BerriesCase{95.0, -1.0, 10}, // zero or less falls back to the stored moment
                      BerriesCase{95.0, std::numeric_limits<double>::quiet_NaN(), 10}));

TEST_F(BushServiceTest, BushThatRegrowsInNoTimeIsAlwaysFull) {
    // Zero seconds a berry cannot serve as a divisor. The bush counts as full even though its
    // stored moment is still 30 s ahead.
    bushAsset->restoringSeconds = 0.0f;
    EXPECT_EQ(service.GetBerryCountLeft(*BushFullIn(30.0), 0.0), 20);
}

// Time already past counts as nothing pending, and one level adds 50 s: 30 becomes 80, while -1000
// and 0 both become 50.
struct RecalculateCase {
    double remainingBefore;
    double remainingAfter;
};

// Readable parameter in test names and failure messages.
void PrintTo(const RecalculateCase& c, std::ostream* os) {
    *os << "remainingBefore=" << c.remainingBefore << " remainingAfter=" << c.remainingAfter;
}

class BushRecalculateTest : public BushServiceTest, public ::testing::WithParamInterface<RecalculateCase> {};

TEST_P(BushRecalculateTest, LevelAddsOneLevelOfRegrowthAfterWhatIsPending) {
    const auto bush = BushFullIn(GetParam().remainingBefore);
    service.RecalculateRestoringTime(*bush);
    EXPECT_NEAR(app.clock->GetCurrentTimeDifferenceInSeconds(bush->RestoringTime()),
                GetParam().remainingAfter, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Pending, BushRecalculateTest,
                         ::testing::Values(RecalculateCase{-1000.0, 50.0}, RecalculateCase{0.0, 50.0},
                                           RecalculateCase{30.0, 80.0}));

TEST_F(BushServiceTest, FullBushWithTheSmallestMomentCostsOneLevel) {
    // The smallest moment is the extreme of a bush long full: the arithmetic must neither overflow
    // nor carry the past along, and the new moment is again now plus 50 s.
    data::BushMetaData bush(0, bushAsset, 0, common::DateTime::MinValue());
    service.RecalculateRestoringTime(bush);
    EXPECT_NEAR(app.clock->GetCurrentTimeDifferenceInSeconds(bush.RestoringTime()), 50.0, 1e-6);
}

TEST_F(BushServiceTest, GardenBushesAreTheMetaContextsInMapOrder) {
    const auto first = BushFullIn(0);
    const auto second = std::make_shared<data::BushMetaData>(1, bushAsset, 1, common::DateTime());
    // Key 1 goes in before key 0, so the expected order tells insertion order from order by key.
    app.garden->BushesMetaData().Add(1, second);
    app.garden->BushesMetaData().Add(0, first);
    const auto bushes = service.GetGardenBushesMetaData();
    ASSERT_EQ(bushes.size(), 2u);
    EXPECT_EQ(bushes[0], second);
    EXPECT_EQ(bushes[1], first);
}

} // namespace
} // namespace ov::businesslogic
