#pragma once

#include "businesslogic/context/ICollectionFieldNotifier.h"
#include "businesslogic/context/IContext.h"
#include "businesslogic/context/IContextData.h"
#include "businesslogic/context/IFieldNotifier.h"
#include "common/locator/ILocatable.h"

#include <memory>

namespace ov::businesslogic {

// State of one berry-picking level.
class ILevelContext : public IContext, public virtual common::ILocatable {
public:
    // The berry presenters whose views exist.
    virtual ICollectionFieldNotifier<std::shared_ptr<IContextData>>& ActiveBerries() = 0;
    // The bush view, once it is ready.
    virtual IFieldNotifier<std::shared_ptr<IContextData>>& Bush() = 0;
};

} // namespace ov::businesslogic
