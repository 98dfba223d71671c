#pragma once

#include "common/event/IEvent.h"

namespace ov::data {

class IItemsCounter {
public:
    virtual ~IItemsCounter() = default;

    virtual int ItemsCount() const = 0;
    virtual common::IEvent<int>& OnUpdateItemsCount() = 0;
    // Stores the count, then raises OnUpdateItemsCount, also when the count did not change.
    virtual void UpdateItemsCount(int newCount) = 0;
};

} // namespace ov::data
