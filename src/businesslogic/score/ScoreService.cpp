/*
 * Sums the committed scores and reports each commit through one replaceable callback; the figure
 * to compare the sum with comes from the bush.
 */
#include "businesslogic/score/ScoreService.h"

#include <stdexcept>
#include <utility>

namespace ov::businesslogic {

ScoreService::ScoreService(std::shared_ptr<data::IBushEntity> bush) : _bush(std::move(bush)) {
    if (_bush == nullptr) {
        throw std::invalid_argument("ScoreService: the bush is null");
    }
}

void ScoreService::SetOnCommitScore(common::Action<> onCommitScore) {
    _onCommitScore = std::move(onCommitScore);
}

void ScoreService::CommitScore(const data::IHaveScore& scoreHolder) {
    _totalScore += scoreHolder.Score();
    // The sum is already updated here, so a callback that reads TotalScore after a 3 on top of 5
    // gets 8.
    if (_onCommitScore.IsAlive()) {
        _onCommitScore();
    }
}

int ScoreService::CalculateTotalPossibleScore() const {
    return _bush->BerriesCountLevel();
}

} // namespace ov::businesslogic
