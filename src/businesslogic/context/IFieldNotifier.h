#pragma once

#include "common/event/IEvent.h"

namespace ov::businesslogic {

// One observable value. Setting it stores the value first, then raises OnSet with it, or OnClean when
// the value is null; there is no comparison with the old value.
template <typename T> class IFieldNotifier {
public:
    virtual ~IFieldNotifier() = default;

    virtual common::IEvent<T>& OnSet() = 0;
    virtual common::IEvent<>& OnClean() = 0;
    virtual const T& Field() const = 0;
    virtual void SetField(T value) = 0;
};

} // namespace ov::businesslogic
