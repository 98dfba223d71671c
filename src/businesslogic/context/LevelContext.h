#pragma once

#include "businesslogic/context/CollectionFieldNotifier.h"
#include "businesslogic/context/FieldNotifier.h"
#include "businesslogic/context/ILevelContext.h"
#include "common/event/Event.h"

namespace ov::businesslogic {

// Its own OnChanged is never raised; watchers subscribe to the two notifiers, which are never replaced.
class LevelContext : public ILevelContext {
public:
    common::IEvent<>& OnChanged() override { return _onChanged; }
    ICollectionFieldNotifier<std::shared_ptr<IContextData>>& ActiveBerries() override {
        return _activeBerries;
    }
    IFieldNotifier<std::shared_ptr<IContextData>>& Bush() override { return _bush; }

private:
    CollectionFieldNotifier<std::shared_ptr<IContextData>> _activeBerries;
    FieldNotifier<std::shared_ptr<IContextData>> _bush;
    common::Event<> _onChanged;
};

} // namespace ov::businesslogic
