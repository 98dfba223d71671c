#pragma once

#include "businesslogic/context/IFieldNotifier.h"
#include "common/event/Event.h"
#include "common/notifier/NullValue.h"

#include <utility>

namespace ov::businesslogic {

// Starts at the default value of T and raises nothing until it is set.
template <typename T> class FieldNotifier : public IFieldNotifier<T> {
public:
    common::IEvent<T>& OnSet() override { return _onSet; }
    common::IEvent<>& OnClean() override { return _onClean; }
    const T& Field() const override { return _field; }

    void SetField(T value) override {
        _field = std::move(value);
        if (common::IsNullValue(_field)) {
            _onClean.Invoke();
            return;
        }
        // Handlers get the value of this raise even if one of them sets another.
        const T raised = _field;
        _onSet.Invoke(raised);
    }

private:
    T _field{};
    common::Event<T> _onSet;
    common::Event<> _onClean;
};

} // namespace ov::businesslogic
