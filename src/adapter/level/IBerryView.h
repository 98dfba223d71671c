#pragma once

#include "adapter/contract/IView.h"
#include "adapter/level/IBushView.h"
#include "data/entity/IAudioPlayer.h"
#include "data/entity/IBerryStateEntity.h"
#include "data/entity/IClickable.h"
#include "data/entity/IHaveParent.h"
#include "data/entity/IHavePosition.h"
#include "data/entity/IHaveRotation.h"
#include "data/entity/IHaveState.h"
#include "data/entity/IHideable.h"
#include "data/entity/IOVTriggersListener.h"
#include "data/entity/IPrivatelyDestroyable.h"
#include "data/entity/IShowable.h"

#include <memory>

namespace ov::adapter {

// One berry on the bush. It raises OnClick on a tap only while it shows a state; UpdateState with a null
// state drops it from the bush, and it raises OnDestroyEvent when it lands on the ground. PlaySound plays
// the sound of the state it shows.
class IBerryView : public virtual IView,
                   public virtual data::IHavePosition,
                   public virtual data::IHaveRotation,
                   public virtual data::IHaveParent<std::shared_ptr<IBushView>>,
                   public virtual data::IHaveState<std::shared_ptr<data::IBerryStateEntity>>,
                   public virtual data::IClickable,
                   public virtual data::IPrivatelyDestroyable,
                   public virtual data::IShowable,
                   public virtual data::IHideable,
                   public virtual data::IAudioPlayer,
                   public virtual data::IOVTriggersListener {};

} // namespace ov::adapter
