/*
 * Declares what the bush card's presenter can ask of its view. UpdateItem fills in the pictures
 * and both counts together, while UpdateBerriesCount changes the number of berries alone; the
 * countdown, tap, position, visibility and sound come from the inherited interfaces.
 */
#pragma once

#include "adapter/timer/ITimerView.h"
#include "data/entity/IAudioPlayer.h"
#include "data/entity/IClickable.h"
#include "data/entity/IHaveIcon.h"
#include "data/entity/IHavePosition.h"
#include "data/entity/IHideable.h"
#include "data/entity/IShowable.h"

#include <memory>

namespace ov::adapter {

// The card over a tapped bush: its pictures, its berries, and either play or the regrowth countdown.
class IBushCardView : public virtual ITimerView,
                      public virtual data::IClickable,
                      public virtual data::IHavePosition,
                      public virtual data::IHideable,
                      public virtual data::IShowable,
                      public virtual data::IAudioPlayer {
public:
    virtual void UpdateItem(std::shared_ptr<data::IHaveIcon> cardIcon,
                            std::shared_ptr<data::IHaveIcon> berryProgressIcon,
                            std::shared_ptr<data::IHaveIcon> berryPlayIcon, int totalCount,
                            int levelCount) = 0;
    // Separate from UpdateItem so that a changed count does not need the icons passed again.
    virtual void UpdateBerriesCount(int berriesCount) = 0;
};

} // namespace ov::adapter
