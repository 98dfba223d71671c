#pragma once

#include "common/event/IEvent.h"

#include <vector>

namespace ov::businesslogic {

// An observable ordered list; every Add and Remove raises OnChange after the list has changed.
template <typename TypeItem> class ICollectionFieldNotifier {
public:
    virtual ~ICollectionFieldNotifier() = default;

    virtual common::IEvent<>& OnChange() = 0;
    // The live list.
    virtual const std::vector<TypeItem>& Field() const = 0;
    virtual int Count() const = 0;
    virtual void Add(TypeItem item) = 0;
    // Removes the first equal element; raises OnChange also when nothing was removed.
    virtual void Remove(const TypeItem& item) = 0;
};

} // namespace ov::businesslogic
