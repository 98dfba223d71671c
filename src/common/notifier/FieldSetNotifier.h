#pragma once

#include "common/event/Event.h"
#include "common/notifier/IFieldSetNotifier.h"
#include "common/notifier/NullValue.h"

#include <utility>

namespace ov::common {

template <typename FieldType> class FieldSetNotifier : public virtual IFieldSetNotifier<FieldType> {
public:
    IEvent<FieldType>& Set() override { return _set; }
    IEvent<>& Cleaned() override { return _cleaned; }
    const FieldType& Get_() const override { return _field; }

    // No comparison with the old value: setting the same value again raises again.
    void Set_(FieldType value) override {
        _field = std::move(value);
        if (IsNullValue(_field)) {
            _cleaned.Invoke();
            return;
        }
        // Every handler sees the value of this raise, even if one of them sets a new one.
        const FieldType raised = _field;
        _set.Invoke(raised);
    }

private:
    FieldType _field{};
    Event<FieldType> _set;
    Event<> _cleaned;
};

} // namespace ov::common
