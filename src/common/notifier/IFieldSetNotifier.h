#pragma once

#include "common/event/IEvent.h"

namespace ov::common {

// One observable value: setting it raises Set with the value, or Cleaned when the value is null.
template <typename FieldType> class IFieldSetNotifier {
public:
    virtual ~IFieldSetNotifier() = default;

    virtual IEvent<FieldType>& Set() = 0;
    virtual IEvent<>& Cleaned() = 0;
    virtual const FieldType& Get_() const = 0;
    virtual void Set_(FieldType value) = 0;
};

} // namespace ov::common
