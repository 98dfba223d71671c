/*
 * Joins both notifications of one value; virtual bases keep a single copy of each.
 */
#pragma once

#include "common/notifier/IFieldSetNotifier.h"
#include "common/notifier/IReadyNotifier.h"

namespace ov::common {

template <typename FieldType>
class IFieldReadyNotifier : public virtual IFieldSetNotifier<FieldType>, public virtual IReadyNotifier {};

} // namespace ov::common
