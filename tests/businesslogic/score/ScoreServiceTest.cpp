/*
 * Checks that the score service sums committed scores, calls its listener after each addition, and
 * takes the possible total from the bush it was made with. Two small fakes supply the input: a
 * bush with a fixed berry quota and a score with a fixed value.
 */
#include "businesslogic/score/ScoreService.h"

#include "data/entity/IBushEntity.h"
#include "data/entity/IHaveScore.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace ov::businesslogic {
namespace {

class QuotaBush : public data::IBushEntity {
public:
    explicit QuotaBush(int quota) : _quota(quota) {}
    int EntityID() const override { return 1; }
    std::shared_ptr<data::IBerryEntity> DependentEntity() const override { return nullptr; }
    // Both counts return the quota, so the 12 expected below holds whichever of them is read.
    int BerriesCountLevel() const override { return _quota; }
    int BerriesCountTotal() const override { return _quota; }
    int BerriesCountToRestore() const override { return 0; }
    float BerryRestoringTimeInSeconds() const override { return 0.0f; }
    const std::vector<data::OVDelaySetting>& DelaySettings() const override { return _settings; }

private:
    int _quota;
    // Stays empty; DelaySettings returns a reference and needs an object that outlives the call.
    std::vector<data::OVDelaySetting> _settings;
};

class PickedBerries : public data::IHaveScore {
public:
    explicit PickedBerries(int score) : _score(score) {}
    int Score() const override { return _score; }

private:
    int _score;
};

TEST(ScoreServiceTest, CommitAddsTheScoreBeforeTellingTheListener) {
    ScoreService service(std::make_shared<QuotaBush>(10));
    std::vector<int> seen;
    // The listener stores the total it sees instead of counting calls. With the score added first
    // it records 3 and 7; a call made before the addition would record 0 and 3.
    service.SetOnCommitScore(common::Action<>::From([&] { seen.push_back(service.TotalScore()); }));

    service.CommitScore(PickedBerries(3));
    service.CommitScore(PickedBerries(4));

    EXPECT_EQ(service.TotalScore(), 7);
    EXPECT_EQ(seen, (std::vector<int>{3, 7}));
}

TEST(ScoreServiceTest, CommitWithoutListenerOnlyAddsTheScore) {
    ScoreService service(std::make_shared<QuotaBush>(10));
    EXPECT_EQ(service.TotalScore(), 0);
    // No listener was set, so the commit has to get by with an empty callback.
    service.CommitScore(PickedBerries(5));
    EXPECT_EQ(service.TotalScore(), 5);
}

TEST(ScoreServiceTest, TotalPossibleScoreIsTheBushQuotaOfOneLevel) {
    EXPECT_EQ(ScoreService(std::make_shared<QuotaBush>(12)).CalculateTotalPossibleScore(), 12);
}

TEST(ScoreServiceTest, ServiceWithoutBushIsRefused) {
    // The null is refused at construction, not at the first request for the quota.
    EXPECT_THROW(ScoreService(nullptr), std::invalid_argument);
}

} // namespace
} // namespace ov::businesslogic
