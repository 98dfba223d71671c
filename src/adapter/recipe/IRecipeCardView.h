#pragma once

#include "adapter/contract/IView.h"
#include "data/entity/IAnimationPlayer.h"
#include "data/entity/IAudioPlayer.h"
#include "data/entity/IClickable.h"
#include "data/entity/IHaveIcon.h"
#include "data/entity/IHideable.h"
#include "data/entity/IShowable.h"

#include <memory>
#include <string>

namespace ov::adapter {

// The recipe card; OnClick is the cook button's action. The animation is the reward effect, the sound the
// coins.
class IRecipeCardView : public virtual IView,
                        public virtual data::IClickable,
                        public virtual data::IShowable,
                        public virtual data::IHideable,
                        public virtual data::IAudioPlayer,
                        public virtual data::IAnimationPlayer {
public:
    // Also clears the ingredient lines; the cook button only takes taps when isAvailable.
    virtual void UpdateCard(const std::string& title, const std::string& description, int price,
                            bool isAvailable, const std::shared_ptr<data::IHaveIcon>& iconHolder) = 0;
};

} // namespace ov::adapter
