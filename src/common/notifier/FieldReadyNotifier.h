#pragma once

#include "common/event/Event.h"
#include "common/event/Receiver.h"
#include "common/notifier/FieldSetNotifier.h"
#include "common/notifier/IFieldReadyNotifier.h"

#include <concepts>
#include <memory>

namespace ov::common {

// Holds a value that is itself a ready notifier and re-raises every Ready of every value it was given.
// Subscriptions to earlier values stay when the value is replaced.
template <typename FieldType>
requires requires(FieldType value) {
    { value->Ready() } -> std::convertible_to<IEvent<std::shared_ptr<void>>&>;
}
class FieldReadyNotifier : public FieldSetNotifier<FieldType>,
                           public virtual IFieldReadyNotifier<FieldType>,
                           public Receiver {
public:
    FieldReadyNotifier() { this->Set() += Action<FieldType>::Bind(this, &FieldReadyNotifier::OnSet); }

    IEvent<std::shared_ptr<void>>& Ready() override { return _ready; }

private:
    void OnSet(FieldType theField) {
        theField->Ready() += Action<std::shared_ptr<void>>::Bind(this, &FieldReadyNotifier::OnReady);
    }

    void OnReady(std::shared_ptr<void> theField) { _ready.Invoke(theField); }

    Event<std::shared_ptr<void>> _ready;
};

} // namespace ov::common
