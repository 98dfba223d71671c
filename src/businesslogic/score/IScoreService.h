#pragma once

#include "common/event/Delegate.h"
#include "common/locator/IService.h"
#include "data/entity/IHaveScore.h"

#include <memory>

namespace ov::businesslogic {

// A running score of one level against what its bush can give.
class IScoreService : public virtual common::IService {
public:
    virtual int TotalScore() const = 0;
    virtual const common::Action<>& OnCommitScore() const = 0;
    virtual void SetOnCommitScore(common::Action<> onCommitScore) = 0;
    // Adds the holder's score, then runs OnCommitScore if it is set.
    virtual void CommitScore(const data::IHaveScore& scoreHolder) = 0;
    virtual int CalculateTotalPossibleScore() const = 0;
};

} // namespace ov::businesslogic
