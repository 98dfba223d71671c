/*
 * Declares the score counter of one bush. Commits add to a sum held here, and the single callback
 * slot tells its holder about each of them.
 */
#pragma once

#include "businesslogic/score/IScoreService.h"
#include "common/locator/ILocator.h"
#include "data/entity/IBushEntity.h"

#include <memory>

namespace ov::businesslogic {

class ScoreService : public IScoreService {
public:
    explicit ScoreService(std::shared_ptr<data::IBushEntity> bush);

    int TotalScore() const override { return _totalScore; }
    const common::Action<>& OnCommitScore() const override { return _onCommitScore; }
    void SetOnCommitScore(common::Action<> onCommitScore) override;
    void CommitScore(const data::IHaveScore& scoreHolder) override;
    // The bush's quota of berries for one level.
    int CalculateTotalPossibleScore() const override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    // Nothing sets this back to 0, so a fresh count needs a new instance.
    int _totalScore = 0;
    // Never null, since the constructor throws on a null bush; CalculateTotalPossibleScore relies
    // on that.
    std::shared_ptr<data::IBushEntity> _bush;
    common::Action<> _onCommitScore;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
