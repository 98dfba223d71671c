#pragma once

#include "common/locator/IService.h"
#include "data/entity/IHaveValidation.h"

#include <memory>

namespace ov::businesslogic {

// The numbers of a level: emitted, on the bush now, picked validly, and whether the quota is emitted.
class ICounterService : public common::IService {
public:
    virtual bool IsTotalCountObtained() const = 0;
    virtual int ActiveCount() const = 0;
    virtual int CollectedCount() const = 0;
    virtual int EmittedCount() const = 0;
    virtual int TotalCount() const = 0;
    // Counts the item only when it is given and valid (the picked berry's state).
    virtual void UpdateCollectedCount(const std::shared_ptr<const data::IHaveValidation>& collectedItem) = 0;
};

} // namespace ov::businesslogic
