#pragma once

#include "adapter/tutorial/ITutorialStepView.h"
#include "data/entity/IClickable.h"
#include "data/entity/IHaveIcon.h"

#include <memory>
#include <string>

namespace ov::adapter {

// The character with a message, continued by a tap.
class ICharacterSpeechView : public virtual ITutorialStepView, public virtual data::IClickable {
public:
    // messageText is a text key; the view translates it.
    virtual void UpdateItem(const std::string& messageText, std::shared_ptr<data::IHaveIcon> icon) = 0;
};

} // namespace ov::adapter
