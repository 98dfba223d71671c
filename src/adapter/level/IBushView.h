#pragma once

#include "adapter/contract/IView.h"
#include "adapter/level/IOVPointerMoveHandler.h"
#include "businesslogic/context/IContextData.h"
#include "businesslogic/positioning/IParentTransform.h"
#include "data/entity/IHaveGenerator.h"

namespace ov::adapter {

// The bush on screen: the geometry berries sit on, turned by drags, assembled by its generator, and what
// the level context holds once the bush is ready.
class IBushView : public virtual IView,
                  public virtual businesslogic::IParentTransform,
                  public virtual IOVPointerMoveHandler,
                  public virtual data::IHaveGenerator,
                  public virtual businesslogic::IContextData {
public:
    // Puts the bush at the world origin, where its berry positions are computed.
    virtual void SetInitialPosition() = 0;
};

} // namespace ov::adapter
